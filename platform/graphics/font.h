// The bitmap fonts of the graphics screen's text grid: 8 pixels wide, 14 rows
// for the 350-line mode and 8 rows for the 200-line mode, in code page 437.
// The tables are made at build time from the system's console fonts.
#pragma once

#include <cstdint>

namespace qx {

struct Font {
  int height;                   // rows per cell; every cell is 8 pixels wide
  const std::uint8_t* glyphs;   // 256 glyphs of `height` bytes, top row first,
                                // the leftmost pixel in the high bit

  const std::uint8_t* Glyph(unsigned char c) const { return glyphs + c * height; }
};

const Font& Font8x14();
const Font& Font8x8();

}  // namespace qx
