#include "diagrams/stereonet.h"

#include <cmath>
#include <vector>

#include "diagrams/panel.h"
#include "lib/coordsys.h"
#include "lib/projection.h"

namespace qx::diagrams {
namespace {

using hpgl::Plotter;

// The nets' own conversion of their positions.
constexpr float kPi = 3.141593f;
constexpr DegreeFactor kDegrees(180, kPi);
float Radians(float degrees) { return degrees * kPi / 180; }

// A direction on the net of radius `radius`: north up, east right.
void PlotDirection(Plotter& plot, Direction d, float radius, int pen) {
  const float r = ProjectRadius(projection::kEqualArea, d.inc) * radius;
  plot.Plot(-r * std::cos(Radians(d.dec)), r * std::sin(Radians(d.dec)), pen);
}

// The hemisphere of the pen: the upper one draws with the line kind.
class Hemisphere {
 public:
  Hemisphere(Plotter& plot, int line_kind) : plot_(plot), kind_(line_kind) {}
  bool upper() const { return upper_; }
  void Enter(bool upper) {
    upper_ = upper;
    if (upper) plot_.LineType(kind_, 1);
    else plot_.LineType(-1, 0);
  }
  // The step's symbol, always solid; the line type as it was after it.
  void Mark() {
    if (!upper_) return plot_.Symbol(hpgl::kSquare, 0);
    plot_.LineType(-1, 0);
    plot_.Symbol(hpgl::kTriangle, 0);
    plot_.LineType(kind_, 1);
  }

 private:
  Plotter& plot_;
  int kind_;
  bool upper_ = false;
};

// From the previous step `q` to the step `p` along their great circle.
void Join(Plotter& plot, Vec3 q, Vec3 p, float radius, Hemisphere& hemisphere) {
  const float angle = ArcCos(Dot(q, p), kDegrees);
  const int segments = static_cast<int>(std::floor(angle / 5)) + 1;
  const float dt = 1.0f / static_cast<float>(segments);
  Vec3 c = q;
  Direction dc = ToPolar(c);
  for (int k = 0; k <= segments; ++k) {
    const float t = static_cast<float>(k) * dt;
    const Direction before = dc;
    c = q * (1 - t) + p * t;
    dc = ToPolar(c);
    if (before.inc * dc.inc < 0) {
      const float e = Radians(HorizonCrossing(before, dc));
      plot.Plot(-radius * std::cos(e), radius * std::sin(e), hpgl::kPenDownBefore);
      hemisphere.Enter(!hemisphere.upper());
    }
    PlotDirection(plot, dc, radius, hpgl::kPenDownBefore);
  }
}

void Legend(Plotter& plot, float radius, float size) {
  plot.CharSize(size / 80, 0);
  const auto entry = [&](float x, int symbol, const char* text) {
    plot.Plot(x, -0.9f * radius, hpgl::kPenUpBefore);
    plot.SymbolCm(symbol, size / 60);
    plot.PlotRelative(0.02f * radius, 0.015f * radius, hpgl::kPenAsItIs);
    plot.Label(text);
  };
  entry(-0.9f * radius, hpgl::kSquare, " Lower");
  entry(-0.8f * radius, hpgl::kTriangle, " Upper");
}

// At the bottom left of the plot area, two lines.
void Caption(Plotter& plot, int system, float half, const DiagramStyle& style) {
  plot.Plot(half, -half, hpgl::kPenUpBefore);
  plot.CharMove(2.5f, style.stereonet_caption_lines);
  plot.Label(SystemName(system));
  if (style.stereonet_caption_return) {
    plot.CharReturn();
  } else {
    plot.Plot(half, -half, hpgl::kPenUpBefore);
    plot.CharMove(2.5f, 1);
  }
  plot.Label("Coordinates");
}

// Crosses along a radius at the inclinations 10 to 80 (outwards first when
// `inwards` is false), at the points `at(r)`.
template <class At>
void RadiusMarks(Plotter& plot, float radius, bool inwards, At at) {
  for (int k = 1; k <= 8; ++k) {
    const int inclination = 10 * (inwards ? k : 9 - k);
    const float r = ProjectRadius(projection::kEqualArea, static_cast<float>(inclination)) * radius;
    const auto [x, y] = at(r);
    plot.Plot(x, y, hpgl::kPenUpBefore);
    plot.Symbol(hpgl::kCross, 0);
  }
}

void Tick(Plotter& plot, float x1, float y1, float x2, float y2) {
  plot.Plot(x1, y1, hpgl::kPenUpBefore);
  plot.Plot(x2, y2, hpgl::kPenDownBefore);
}

struct XY {
  float x, y;
};

}  // namespace

void DrawNetFrame(Plotter& plot, float diameter) {
  const float r = diameter / 2, t = diameter / 80;
  plot.Plot(0, 0, hpgl::kPenUpBefore);
  plot.Circle(r, 5);
  plot.CharSize(diameter / 80, 0);
  plot.LabelCentred(-r, 0, 0.5f, "N");
  plot.CharSize(t, 1.5f * t);
  Tick(plot, -r - t, 0, -r + t, 0);
  RadiusMarks(plot, r, true, [](float d) { return XY{-d, 0}; });  // north
  plot.Plot(0, 0, hpgl::kPenUpBefore);
  plot.Symbol(hpgl::kCross, diameter / 40);
  RadiusMarks(plot, r, false, [](float d) { return XY{d, 0}; });  // south
  Tick(plot, r - t, 0, r + t, 0);
  Tick(plot, 0, -r - t, 0, -r + t);
  RadiusMarks(plot, r, true, [](float d) { return XY{0, -d}; });  // west
  RadiusMarks(plot, r, false, [](float d) { return XY{0, d}; });  // east
  Tick(plot, 0, r - t, 0, r + t);
  plot.CharSize(0, 0);
}

void StereonetPanel(Plotter& plot, const StepTable& table, int system, float size,
                    const DiagramStyle& style) {
  RequirePlotCapacity(table.count, "this sample");
  const float diameter = size * 0.9090909f, radius = diameter / 2, half = size / 2;
  plot.Scale(-half, half, -half, half);
  DrawNetFrame(plot, diameter);
  Hemisphere hemisphere(plot, style.line_kind);
  if (table.count > 0) {
    const Direction first = StepDirection(table[1], system);
    plot.CharSize(size / 40, 0);
    plot.PenUp();
    PlotDirection(plot, first, radius, hpgl::kPenUpBefore);
    plot.Symbol(first.inc >= 0 ? hpgl::kSquare : hpgl::kTriangle, 0);
    if (first.inc < 0) hemisphere.Enter(true);
    Vec3 p = ToCartesian(first.dec, first.inc, 1);
    plot.CharSize(size / 60, 0);
    for (int i = 2; i <= table.count; ++i) {
      const Direction d = StepDirection(table[i], system);
      const Vec3 q = p;
      p = ToCartesian(d.dec, d.inc, 1);
      Join(plot, q, p, radius, hemisphere);
      hemisphere.Mark();
    }
    if (hemisphere.upper()) plot.LineType(-1, 0);
  }
  Legend(plot, radius, size);
  Caption(plot, system, half, style);
}

}  // namespace qx::diagrams
