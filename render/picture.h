// A page drawn for a window: the sheet in white on a grey desk, placed and
// scaled as the viewer asks, in the window's pixels.
#pragma once

#include <cstdint>
#include <vector>

#include "hpgl/page.h"
#include "render/cairopage.h"
#include "render/pens.h"

namespace qx::render {

// Fills `argb` (0xffRRGGBB, width x height) with the page.
void DrawPicture(const hpgl::Page& page, const Pens& pens, const SheetPlace& place, int width,
                 int height, std::vector<std::uint32_t>& argb);

}  // namespace qx::render
