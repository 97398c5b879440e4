#include "diagrams/zijderveld.h"

#include <algorithm>
#include <vector>

#include "diagrams/panel.h"
#include "diagrams/scaler.h"
#include "lib/coordsys.h"
#include "lib/textfmt.h"

namespace qx::diagrams {
namespace {

using hpgl::Plotter;

struct Range {
  float low = 0, high = 0;  // both start at 0: every range holds the origin
  void Take(float v) {
    low = std::min(low, v);
    high = std::max(high, v);
  }
};

// A point of the diagram: u on the vertical axis, w on the horizontal one.
struct Point {
  float u, w;
};

// The magnetization of each step in the system, A/m.
std::vector<Vec3> Components(const StepTable& t, int system) {
  std::vector<Vec3> v;
  const float volume = t.header.volume;
  const SystemRotations rotations(t.header);
  for (int i = 1; i <= t.count; ++i) {
    const Step& s = t[i];
    v.push_back(rotations.ComponentsInSystem({s.x / volume, s.y / volume, s.z / volume}, system));
  }
  return v;
}

// Projection 0 puts north on the vertical axis for both projections, 1
// puts east on the horizontal one for both.
Point Horizontal(Vec3 c) { return {c.x, c.y}; }
Point Vertical(Vec3 c, int projection) {
  return projection == 0 ? Point{c.x, -c.z} : Point{-c.z, c.y};
}

// The path in step order, the first point marked larger.
void Path(Plotter& plot, const std::vector<Point>& points, int symbol, float size) {
  if (points.empty()) return;
  plot.CharSize(size / 40, 0);
  plot.Plot(points[0].u, points[0].w, hpgl::kPenUpBefore);
  plot.Symbol(symbol, 0);
  plot.CharSize(size / 60, 0);
  for (std::size_t i = 1; i < points.size(); ++i) {
    plot.Plot(points[i].u, points[i].w, hpgl::kPenDownBefore);
    plot.Symbol(symbol, 0);
  }
}

// The legend of an axis: a cross for the horizontal projection under the
// first word of its label, a diamond for the vertical one under the second.
void Legend(Plotter& plot, float end_u, float end_w, const AxisLegend& at, float size,
            const DiagramStyle& style) {
  if (style.legend == LegendPlace::kAtAxisEnd) {
    plot.Plot(end_u, end_w, hpgl::kPenUpBefore);
    plot.PenUp();
  } else {
    plot.CharReturn();
  }
  plot.CharMove(at.spaces, at.lines);
  plot.SymbolCm(hpgl::kCross, size / 60);
  plot.CharMove(at.gap, 0);
  plot.SymbolCm(hpgl::kDiamond, size / 60);
}

// The line after its ticks and before its label.
void AxisLine(Plotter& plot, Point from, Point to, const DiagramStyle& style) {
  plot.Plot(from.u, from.w, hpgl::kPenUpBefore);
  plot.Plot(to.u, to.w, hpgl::kPenDownBefore);
  if (style.legend == LegendPlace::kAtAxisEnd) plot.PenUp();
}

void Caption(Plotter& plot, int system, float tick, const DiagramStyle& style) {
  const float scale = tick * 1000;  // mA/m
  if (style.numbers == NumberText::kInLabel) {
    plot.Label(SystemName(system) + " Coordinates   Scale =" + StrForm(scale) + " mA/m");
    return;
  }
  plot.Label(SystemName(system));
  plot.Label(" Coordinates     Scale =");
  plot.NumberLabel(scale, "");
  plot.Label("mA/m");
}

}  // namespace

void ZijderveldPanel(Plotter& plot, const StepTable& table, int system, int projection,
                     float size, const DiagramStyle& style) {
  const std::vector<Vec3> c = Components(table, system);
  Range x, y, z;
  for (const Vec3& v : c) {
    x.Take(v.x);
    y.Take(v.y);
    z.Take(v.z);
  }
  // East and up share the horizontal axis (projection 0), or north and up
  // the vertical one (projection 1).
  float u1 = x.low, u2 = x.high, w1 = y.low, w2 = y.high;
  if (projection == 0) {
    w1 = std::min(w1, -z.high);
    w2 = std::max(w2, -z.low);
  } else {
    u1 = std::min(u1, -z.high);
    u2 = std::max(u2, -z.low);
  }
  float tu = 0, tw = 0;
  ScaleAxis(u1, u2, tu);
  ScaleAxis(w1, w2, tw);
  // One spacing for both axes, the larger range's: the diagram is isotropic.
  float range = w2 - w1, tick = tw;
  if (u2 - u1 > range) {
    range = u2 - u1;
    tick = tu;
  }
  const float cu = (u1 + u2) / 2, cw = (w1 + w2) / 2;
  float half = 0.6f * range;
  plot.Scale(cu + half, cu - half, cw - half, cw + half);  // u grows up the page
  half = 0.525f * range;
  u1 = cu - half;
  u2 = cu + half;
  w1 = cw - half;
  w2 = cw + half;

  plot.CharSize(size / 80, 0);
  plot.TicksY(0, 0, w1, tick);
  plot.TicksY(0, 0, w2, tick);
  AxisLine(plot, {0, w1}, {0, w2}, style);
  plot.CharMove(0.4f, 0.1f);
  plot.Label(projection == 0 ? "E UP" : "E E");
  Legend(plot, 0, w2, style.horizontal_legend, size, style);

  plot.TicksX(0, 0, u1, tick);
  plot.TicksX(0, 0, u2, tick);
  AxisLine(plot, {u1, 0}, {u2, 0}, style);
  plot.CharMove(-1.3f, 0.2f);
  plot.Label(projection == 0 ? "N N" : "N Up");
  Legend(plot, u2, 0, style.vertical_legend, size, style);

  std::vector<Point> horizontal, vertical;
  for (const Vec3& v : c) {
    horizontal.push_back(Horizontal(v));
    vertical.push_back(Vertical(v, projection));
  }
  Path(plot, horizontal, hpgl::kCross, size);
  Path(plot, vertical, hpgl::kDiamond, size);

  plot.CharSize(size / 80, 0);
  plot.Plot(cu - 0.6f * range, cw - 0.6f * range, hpgl::kPenUpBefore);
  plot.CharMove(4.5f, style.zijderveld_caption_lines);
  Caption(plot, system, tick, style);
}

}  // namespace qx::diagrams
