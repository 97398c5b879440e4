// The preview: the plot files' pages in a window, one at a time.
//   + and -     zoom in and out        arrows   move the view
//   Home        the whole page         n, p     next and previous file
//   Page Down   next page of the file  Page Up  previous page
//   r           read the file again    q, Esc   quit
#pragma once

#include <ostream>
#include <vector>

#include "qxplot/plotfile.h"
#include "render/document.h"

namespace qxplot {

// Shows the files until the window is closed: true. False when no window
// is wanted (QX_SCREEN=headless, or no display) or none can open; the
// reason a wanted window did not open goes to `err` in one line.
bool Preview(std::vector<PlotFile>& files, const qx::render::RenderOptions& options,
             std::ostream& err);

}  // namespace qxplot
