// PNG files of the pictures of pages, written for speed: a page is
// white paper with a few pens' colours, so it is written with a palette
// whenever its colours fit one (nearly always), and deflated in runs,
// which packs paper as tightly as the thorough settings in a fraction of
// the time.
#pragma once

#include <string>

#include "render/raster.h"

namespace qx::render {

// The bytes of a PNG of the picture: 8-bit indexed when it holds at most
// 256 colours, else 8-bit RGB; a big one deflated in parts on the
// workers.
std::string PngOf(const TiledPicture& picture, Workers& workers);

}  // namespace qx::render
