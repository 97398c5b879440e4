// Clipping a pen line to a window, as a plotter does at its limits: what
// lies outside is not drawn, and what comes back in goes on with its dash
// pattern where it would have been.
#pragma once

#include <vector>

#include "hpgl/page.h"

namespace qx::hpgl {

// One visible part of a line: its points, and how far along the whole line
// (in plotter units) it begins.
struct LinePiece {
  std::vector<Point> points;
  double start = 0;
};

// The parts of the line through `points` inside `box`, in `pieces` in place
// of what it held (its room kept from one line to the next). A line of one
// point is a dot: kept when inside. A line wholly inside is moved into its
// one piece.
void ClipLine(std::vector<Point>&& points, const Box& box, std::vector<LinePiece>& pieces);

// The length of the line through `points`.
double LineLength(const std::vector<Point>& points);

}  // namespace qx::hpgl
