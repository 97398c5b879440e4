// The plotter's characters: a stroke font drawn with the pen, as a pen
// plotter's own character set was. It needs no font file, and its sizes are
// the plotter's: a character is as wide as the label's character width and
// its capitals as high as its height, so a label takes on the page exactly
// the room the plot file gave it.
#pragma once

#include <vector>

#include "hpgl/page.h"

namespace qx::render {

// One character's strokes in character units: x from 0 to 1 across the
// character width, y from 0 (the base line) to 1 (the top of a capital);
// descenders go below 0, brackets a little above 1.
struct Glyph {
  std::vector<std::vector<hpgl::Point>> strokes;
};

// The glyph of a code page 437 byte: the printable ASCII characters and the
// symbols of these programs' labels (degree, plus-minus, alpha, beta, mu);
// any other byte is an open box.
const Glyph& GlyphOf(unsigned char code);

// How far glyph strokes reach beyond the character cell's unit box, in
// character units (descenders, brackets).
inline constexpr double kGlyphBelow = 2.0 / 6, kGlyphAbove = 0.5 / 6;

}  // namespace qx::render
