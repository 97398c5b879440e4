#include "diagrams/stepplots.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "diagrams/panel.h"
#include "diagrams/scaler.h"
#include "lib/runtimeerror.h"
#include "lib/stepvalue.h"
#include "lib/textfmt.h"

namespace qx::diagrams {
namespace {

using hpgl::Plotter;

// A point: the quantity (the plotter's x), the treatment value.
struct Point {
  float q, s;
};

// The treatment axis from 0 to the largest value, at least 0.4.
struct TreatmentAxis {
  float smin = 0, smax = 0.4f, ts = 0;
  void Take(float v) { smax = std::max(smax, v); }
  void Round() { ScaleAxis(smin, smax, ts); }
  // The window across: a fifth of the range left of 0, a fifth beyond.
  float left() const { return smin - smax / 5; }
  float right() const { return smax * 1.2f; }
};

// The frame from the top left corner (qhigh, smin) down, across and back;
// an open frame stops after the left and bottom sides.
void Frame(Plotter& plot, float qlow, float qhigh, const TreatmentAxis& t, bool full = true) {
  plot.Plot(qhigh, t.smin, hpgl::kPenUpBefore);
  plot.Plot(qlow, t.smin, hpgl::kPenDownBefore);
  plot.Plot(qlow, t.smax, hpgl::kPenAsItIs);
  if (!full) return;
  plot.Plot(qhigh, t.smax, hpgl::kPenAsItIs);
  plot.Plot(qhigh, t.smin, hpgl::kPenAsItIs);
}

// Ticks and values along the zero line, and "Step" below them.
void DrawTreatmentAxis(Plotter& plot, const TreatmentAxis& t) {
  plot.TicksY(0, t.smin, t.smax, t.ts);
  plot.NumbersYBelow(0, t.smin, t.smax, t.ts, "###");
  plot.LabelCentred(0, (t.smax - t.smin) * 0.5f, -2, "Step");
}

// A solid path in step order with a cross at each point.
void Points(Plotter& plot, const std::vector<Point>& points, float size) {
  plot.CharSize(size / 60, 0);
  for (std::size_t i = 0; i < points.size(); ++i) {
    plot.Plot(points[i].q, points[i].s, i == 0 ? hpgl::kPenUpBefore : hpgl::kPenDownBefore);
    plot.Symbol(hpgl::kCross, 0);
  }
}

// Text running up the page, one line left of the treatment value 0,
// starting at the quantity q.
void Upwards(Plotter& plot, float q, const std::function<void()>& write) {
  plot.LabelDirection(180);
  plot.Plot(q, 0, hpgl::kPenUpBefore);
  plot.CharMove(0, 1);
  write();
  plot.LabelDirection(90);
}

void Title(Plotter& plot, float q, float s, float size, const char* title) {
  plot.CharSize(size / 60, 0);
  plot.Plot(q, s, hpgl::kPenUpBefore);
  plot.Label(title);
}

enum class Edges { kLeftFirst, kRightFirst };

// The quantity axis of the susceptibility and uncertainty diagrams: ticks
// on both edges and its two end values at the left.
void QuantityAxis(Plotter& plot, float low, float high, float tick, const TreatmentAxis& t,
                  Edges order) {
  const bool left_first = order == Edges::kLeftFirst;
  plot.TicksX(left_first ? t.smin : t.smax, low, high, tick);
  plot.TicksX(left_first ? t.smax : t.smin, low, high, tick);
  plot.NumbersXBeside(t.smin, low, high, high - low, LabelFormat(low, high).format);
}

}  // namespace

AxisPicture LabelFormat(float a, float b) {
  const float m = std::max(std::fabs(a), std::fabs(b));
  if (m == 0) throw RunTimeError(err::kIllegalFunctionCall);
  // 0.0001 more, so that 999.95 counts as the decade 3.
  const int e = static_cast<int>(std::floor(std::log10(m) + 1000.0001f)) - 1000;
  if (std::abs(e) > 4) return {e, "##.^^^^"};
  if (e >= 0) return {e, std::string(static_cast<std::size_t>(e + 2), '#')};
  return {e, "##." + std::string(static_cast<std::size_t>(-e), '#')};
}

void IntensityPanel(Plotter& plot, const StepTable& table, float size,
                    const DiagramStyle& style) {
  RequirePlotCapacity(table.count, "this sample");
  float mmax = 0;
  TreatmentAxis t;
  for (int i = 1; i <= table.count; ++i) {
    mmax = std::max(mmax, table[i].mag);
    t.Take(StepValue(table[i].name));
  }
  t.Round();
  plot.Scale(1.2f, style.intensity_bottom, t.left(), t.right());
  plot.CharSize(size / 60, 0);
  Frame(plot, 0, 1, t, style.intensity_full_frame);
  plot.LineType(style.line_kind, 0);
  for (float m = 0.25f; m <= style.intensity_grid_top; m += 0.25f) {
    plot.Plot(m, t.smin, hpgl::kPenUpBefore);
    plot.Plot(m, t.smax, hpgl::kPenDownBefore);
  }
  plot.LineType(-1, 0);
  plot.TicksX(t.smin, 0, 1, 0.5f);
  plot.NumbersXBeside(t.smin, 0, 1, 0.5f, "#.#");
  Upwards(plot, 0.65f, [&] {
    plot.Label("M/M");
    plot.LabelSubscript("MAX");
  });
  DrawTreatmentAxis(plot, t);

  std::vector<Point> points;
  for (int i = 1; i <= table.count; ++i)
    points.push_back({Divide(table[i].mag, mmax), StepValue(table[i].name)});
  Points(plot, points, size);

  plot.CharSize(size / 60, 0);
  plot.Plot(1.03f, t.smax / 10, hpgl::kPenUpBefore);
  plot.Label("M");
  plot.LabelSubscript("MAX");
  const float note = mmax * 1000;  // mA/m
  if (style.numbers == NumberText::kInLabel) {
    plot.Label(" =" + StrForm(note) + "mA/m");
  } else {
    plot.Label(" =");
    plot.NumberLabel(note, "");
    plot.Label("mA/m");
  }
}

void SusceptibilityPanel(Plotter& plot, const std::vector<SusceptibilityStep>& steps,
                         float size) {
  float kmax = 0, kmin = 0, tk = 0;
  TreatmentAxis t;
  for (const SusceptibilityStep& s : steps) {
    kmax = std::max(kmax, s.susceptibility);
    kmin = std::min(kmin, s.susceptibility);
    t.Take(s.treatment);
  }
  ScaleAxis(kmin, kmax, tk);
  const float kr = kmax - kmin;
  t.Round();
  plot.Scale(kmax + kr / 5, kmin - kr / 5, t.left(), t.right());
  plot.CharSize(size / 60, 0);
  const auto zero_line = [&] {
    plot.Plot(0, t.smin, hpgl::kPenUpBefore);
    plot.Plot(0, t.smax, hpgl::kPenDownBefore);
  };
  zero_line();
  Frame(plot, kmin, kmax, t);
  QuantityAxis(plot, kmin, kmax, tk, t, Edges::kLeftFirst);
  if (kmin != 0 && kmax != 0) {  // zero inside the range: its own label
    zero_line();
    plot.NumbersXBeside(t.smin, 0, 0, 1, "#");
  }
  plot.CharSize(size / 60, 0);
  Upwards(plot, kmin + kr / 10, [&] { plot.Label("scale =" + StrForm(tk) + "E-6 SI/vol"); });
  DrawTreatmentAxis(plot, t);
  Title(plot, kmax + 0.03f * kr, t.smax * 0.25f, size, "SUSCEPTIBILITY");
  std::vector<Point> points;
  for (const SusceptibilityStep& s : steps) points.push_back({s.susceptibility, s.treatment});
  Points(plot, points, size);
}

void UncertaintyPanel(Plotter& plot, const StepTable& table, float size) {
  RequirePlotCapacity(table.count, "this sample");
  float amax = 1, amin = 0, ta = 0;
  TreatmentAxis t;
  for (int i = 1; i <= table.count; ++i) {
    amax = std::max(amax, table[i].a95);
    t.Take(StepValue(table[i].name));
  }
  ScaleAxis(amin, amax, ta);
  t.Round();
  plot.Scale(amax * 1.2f, amin - amax / 5, t.left(), t.right());
  plot.CharSize(size / 60, 0);
  Frame(plot, 0, amax, t);
  QuantityAxis(plot, amin, amax, ta, t, Edges::kRightFirst);
  plot.CharSize(size / 60, 0);
  Upwards(plot, amax / 10, [&] { plot.Label("scale =" + StrForm(ta) + " deg"); });
  DrawTreatmentAxis(plot, t);
  Title(plot, amax * 1.03f, t.smax / 5, size, "ANGULAR UNCERTAINTY");
  std::vector<Point> points;
  for (int i = 1; i <= table.count; ++i)
    points.push_back({table[i].a95, StepValue(table[i].name)});
  Points(plot, points, size);
}

}  // namespace qx::diagrams
