// The susceptibility name list: the samples whose .QXS file was in the
// susceptibility folder at start-up. Built once; not refreshed.
#pragma once

#include <string>
#include <vector>

#include "platform/console.h"
#include "lib/qxfiles.h"

namespace triview {

// Scans `folder` for *.QXS as the sample list is scanned, with its
// "files found" line; a folder of more than 500 keeps the first 500 after
// the error banner.
std::vector<std::string> ScanSusceptibilityNames(qx::Console& console,
                                                 const qx::FileChoice& files,
                                                 const std::string& folder);

// Is `name` one of them (exactly)?
bool HasSusceptibility(const std::vector<std::string>& names, const std::string& name);

}  // namespace triview
