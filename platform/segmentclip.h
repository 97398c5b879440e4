// A straight segment cut to an upright rectangle (Liang and Barsky): what
// the screen's raster and the plot pages both do at their edges.
#pragma once

#include <algorithm>
#include <optional>

namespace qx {

// Fractions of the way along a segment from its start.
struct SegmentPart {
  double t0, t1;
};

// The part of the segment (x0, y0)-(x1, y1) inside [left, right] x
// [bottom, top], or nothing when the segment misses it.
inline std::optional<SegmentPart> ClipSegment(double x0, double y0, double x1, double y1,
                                              double left, double bottom, double right,
                                              double top) {
  const double dx = x1 - x0, dy = y1 - y0;
  double t0 = 0, t1 = 1;
  // Each side: p t <= q keeps the point at t on the inner side.
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {x0 - left, right - x0, y0 - bottom, top - y0};
  for (int i = 0; i < 4; ++i) {
    if (p[i] == 0) {
      if (q[i] < 0) return std::nullopt;
      continue;
    }
    const double t = q[i] / p[i];
    if (p[i] < 0)
      t0 = std::max(t0, t);
    else
      t1 = std::min(t1, t);
    if (t0 > t1) return std::nullopt;
  }
  return SegmentPart{t0, t1};
}

}  // namespace qx
