// The drawing services of the PC's graphics modes, on a framebuffer: lines
// with a 16-bit style pattern, outlined and filled boxes, circles with an
// aspect ratio, single points, and "the last point drawn".
//
// Coordinates are pixels, x to the right and y downwards from the top-left
// corner; they may be fractional and are rounded to the nearest pixel (half
// to even, as BASIC rounded). Everything is cut at the screen's edge; points
// that are not finite draw nothing.
#pragma once

#include <cstdint>

#include "platform/graphics/framebuffer.h"

namespace qx {

inline constexpr std::uint16_t kSolid = 0xFFFF;
inline constexpr std::uint16_t kDotted = 0x5555;  // every other pixel

struct PixelPoint {
  float x = 0;
  float y = 0;
};

class Raster {
 public:
  explicit Raster(Framebuffer& frame) : frame_(frame) { Clear(); }

  // The PC colour that the next drawing uses (0 to 15; on the two-colour mode
  // any colour but 0 is the foreground).
  void SetColour(int pc_colour) { colour_ = pc_colour; }
  int colour() const { return colour_; }

  // A line from (x1, y1) to (x2, y2), both ends included. Each pixel takes
  // the next bit of the style, from the high bit down; the bits run on from
  // one line to the next, as the PC's line style did.
  void Line(float x1, float y1, float x2, float y2, std::uint16_t style = kSolid);
  // A line from the last point drawn.
  void LineTo(float x, float y, std::uint16_t style = kSolid);
  // The outline, or the whole, of the box with corners (x1, y1) and (x2, y2).
  void Box(float x1, float y1, float x2, float y2);
  void FilledBox(float x1, float y1, float x2, float y2);
  // The ellipse around (x, y) of radius r and aspect = vertical / horizontal
  // radius: below 1, r is the horizontal radius; above 1, the vertical one.
  void Circle(float x, float y, float r, float aspect = 1);
  void Point(float x, float y);

  // The end of the last line or box, the centre of the last circle, or the
  // last point; the screen's centre after clearing.
  PixelPoint last_point() const { return last_; }
  // Clears the screen to colour 0, puts the last point at the centre and
  // starts line styles from their first bit.
  void Clear();

 private:
  Framebuffer& frame_;
  int colour_ = 15;
  PixelPoint last_;
  unsigned style_bit_ = 0;  // which bit of the style the next pixel takes
};

}  // namespace qx
