#include "triview/suscnames.h"

#include <algorithm>

#include "lib/errors.h"

namespace triview {

std::vector<std::string> ScanSusceptibilityNames(qx::Console& console,
                                                 const qx::FileChoice& files,
                                                 const std::string& folder) {
  // The sample list and its place stay as they are: the scan works on a copy.
  qx::FileChoice scan = files;
  scan.path = folder;
  scan.suffix = "QXS";
  try {
    qx::ScanDirectory(console, scan);
  } catch (const qx::RunTimeError& e) {
    qx::ShowError(console, e);
  }
  return scan.names;
}

bool HasSusceptibility(const std::vector<std::string>& names, const std::string& name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace triview
