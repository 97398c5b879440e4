// What is painted on the graphics screen's pixels, as values: the colour
// indexes are the mode's own and every coordinate is already a whole pixel,
// so that painting an operation now or later sets the same pixels. The
// framebuffer keeps them until its picture is looked at.
#pragma once

#include <cstddef>
#include <cstdint>
#include <variant>

namespace qx {

// The display memory an operation is painted on: one colour index per
// pixel, row after row.
struct PixelGrid {
  std::uint8_t* data;
  int width;
  int height;
};

namespace paint {

// The whole screen in one colour.
struct Fill {
  std::uint8_t colour;
};

// The rectangle of corners (x1, y1) and (x2, y2), inclusive, cut to the screen.
struct Rect {
  int x1, y1, x2, y2;
  std::uint8_t colour;
};

// One pixel; off the screen it is left out.
struct Pixel {
  int x, y;
  std::uint8_t colour;
};

// A straight line from (x1, y1) to (x2, y2), both ends included: pixel k
// takes bit (first_bit + k) mod 16 of the style, counted from the high bit
// down. Pixels off the screen are left out.
struct Segment {
  int x1, y1, x2, y2;
  std::uint16_t style;
  std::uint8_t first_bit;
  std::uint8_t colour;
};

// The outline of the ellipse around the pixel (cx, cy) with the horizontal
// and vertical radii rx and ry (both at least one half); only the part on
// the screen is walked.
struct Ellipse {
  int cx, cy;
  float rx, ry;
  std::uint8_t colour;
};

// Characters side by side on one text row: cell k is `height` rows of
// eight pixels from (x + 8 k, y), the glyph of cells[k] in `glyphs` (256
// glyphs of `height` bytes, each row from the high bit down), `ink` for a
// set bit and `paper` for a clear one. Pixels off the screen are left out.
struct Text {
  static constexpr std::size_t kMaxCells = 12;
  const std::uint8_t* glyphs;
  std::int16_t x, y;
  std::uint8_t height;
  std::uint8_t ink;
  std::uint8_t paper;
  std::uint8_t count;
  unsigned char cells[kMaxCells];
};

// The picture moved up by `rows` pixel rows, the rows that come in cleared.
struct ScrollUp {
  int rows;
};

}  // namespace paint

using PaintOp = std::variant<paint::Fill, paint::Rect, paint::Pixel, paint::Segment,
                             paint::Ellipse, paint::Text, paint::ScrollUp>;

// The number of pixels a segment sets or skips: one per step along its
// longer side, both ends included.
int SegmentLength(int x1, int y1, int x2, int y2);

// Paints `op` on `grid`.
void Paint(const PaintOp& op, PixelGrid grid);

}  // namespace qx
