// qxplot from its command line to its exit status: the documents written,
// or the preview (a window, or without a display a PNG beside each file).
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace qxplot {

// 0 when every document asked for was written (or the preview closed), 1
// with one line on `err` when a file cannot be read or written, 2 for a
// command line that makes no sense. Notes on what could not be drawn go to
// `err` as well; `out` says what the preview wrote without a display.
int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace qxplot
