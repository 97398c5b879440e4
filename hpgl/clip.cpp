#include "hpgl/clip.h"

#include <algorithm>
#include <cmath>

#include "platform/segmentclip.h"

namespace qx::hpgl {
namespace {

double Distance(Point a, Point b) { return std::hypot(b.x - a.x, b.y - a.y); }

// The point t of the way from a to b, on the box (where rounding would put
// a point on its edge a hair outside).
Point Along(Point a, Point b, double t, const Box& box) {
  if (t == 0) return a;
  if (t == 1) return b;
  return {std::clamp(a.x + (b.x - a.x) * t, box.left, box.right),
          std::clamp(a.y + (b.y - a.y) * t, box.bottom, box.top)};
}

}  // namespace

double LineLength(const std::vector<Point>& points) {
  double length = 0;
  for (std::size_t i = 1; i < points.size(); ++i) length += Distance(points[i - 1], points[i]);
  return length;
}

void ClipLine(std::vector<Point>&& points, const Box& box, std::vector<LinePiece>& pieces) {
  pieces.clear();
  // most lines of a plot lie wholly on the sheet
  if (std::all_of(points.begin(), points.end(), [&](Point p) { return box.Contains(p); })) {
    pieces.push_back({std::move(points), 0});
    return;
  }
  double travelled = 0;
  bool open = false;  // the last piece goes on at the end of the last segment
  for (std::size_t i = 1; i < points.size(); ++i) {
    const Point a = points[i - 1], b = points[i];
    const double length = Distance(a, b);
    const auto part = ClipSegment(a.x, a.y, b.x, b.y, box.left, box.bottom, box.right, box.top);
    if (!part) {
      open = false;
    } else {
      const auto [t0, t1] = *part;
      if (!open || t0 > 0) pieces.push_back({{Along(a, b, t0, box)}, travelled + t0 * length});
      pieces.back().points.push_back(Along(a, b, t1, box));
      open = t1 == 1;
    }
    travelled += length;
  }
}

}  // namespace qx::hpgl
