/*
 * Plots the steps' moment components as two projections on one pair of axes, with the fitted line
 * through them. Prepare turns the moments into the shown coordinate system and measures their
 * extent, Home derives the starting viewport from that extent, and Draw places the points at the
 * current zoom before painting, so the three must first run in that order. A pan or zoom needs
 * Draw alone. The geometry sits in free functions that work without a screen, and the T command
 * uses one of them to list the steps' distances from the line.
 */
#include "orthex/zijkir.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

#include "lib/coordsys.h"
#include "lib/runtimeerror.h"
#include "lib/textfmt.h"

namespace orthex {
namespace {

// The share of the screen that the data fill at home: PlotScale makes the fitted range span 0.7 of
// the screen height.
constexpr float kHomeZoom = 0.7f;

constexpr std::string_view kHelpExtra[] = {
    "T: Calculation of distances between data points and Kirschvink Line",
};

constexpr ViewTraits kTraits = {
    .title = "Z I J D E R V E L D ,   O R T H E X V I N K",
    .help_title = "Z I J D E R V E L D   w i t h   O R T H E X V I N K",
    .help_projection = "X: Coords (Geo / Strati toggle)    Y: Projection (NN-EUp / NUp-EE toggle)",
    .help_extra = kHelpExtra,
    .help_exit = "Q or END: EXIT ZIJDERVELD DIAGRAM",
    .core_name = ", Core",
    .pan_step = 1.5f,
    .zoom_factor = 1.5f,
    .too_big = "***  T O O   B I G  ***",
    .projection_pair = 1,
    .small_circle_constraints = false,
    .redraw_after_constraints = false,
    .nrm_first = ".NRM",
};

// Only fits that give a direction to draw along pass; for a great or small circle the fit block is
// printed but no line appears.
bool ShowsLine(const FitState& fit) {
  const std::string& c = fit.code;
  return fit.direction_selected && (c == fitcode::kFisher || c == fitcode::kPoint ||
                                    c == fitcode::kLineOrigin || c == fitcode::kLine);
}

// Truncated to 0.001 mA/m: a moment length over the volume.
float MilliAmperesPerMetre(float moment, float volume) {
  // The floor works on thousandths of the printed unit: a quotient of 0.0123456 becomes 12345.6,
  // is cut to 12345 and comes out as 12.345.
  return std::floor(qx::Divide(moment, volume) * 1e6f) / 1000;
}

}  // namespace

// Screen y grows downward, so top is the smaller number, and ClipToFrame relies on that order.
PlotFrame FrameOf(const ScreenScaleRecord& s) {
  return {0.5f, s.screen_width - 0.5f, 0.5f, s.screen_height - 1.5f};
}

ZijderveldExtent ExtentOf(std::span<const qx::Vec3> components, int projection,
                          const ScreenScaleRecord& scale) {
  qx::Vec3 lo, hi;  // from 0: the origin is always inside
  for (const qx::Vec3& c : components) {
    lo = {std::min(lo.x, c.x), std::min(lo.y, c.y), std::min(lo.z, c.z)};
    hi = {std::max(hi.x, c.x), std::max(hi.y, c.y), std::max(hi.z, c.z)};
  }
  ZijderveldExtent e;
  // Both projections share the screen, so an axis must hold the components of both. In projection
  // 0 the rightward axis carries y and -z: with y from 0 to 3 and z from 0 to 5 it runs from -5 to
  // 3. In projection 1 it is the upward axis that carries two, x and -z. The signs must match
  // those in PlacePoint.
  if (projection == 0) {
    e.h_min = std::min(lo.y, -hi.z);
    e.h_max = std::max(hi.y, -lo.z);
    e.v_min = lo.x;
    e.v_max = hi.x;
  } else {
    e.h_min = lo.y;
    e.h_max = hi.y;
    e.v_min = std::min(lo.x, -hi.z);
    e.v_max = std::max(hi.x, -lo.z);
  }
  e.h_range = e.h_max - e.h_min;
  e.v_range = e.v_max - e.v_min;
  // One scale serves both directions, so the horizontal range is first converted to its equivalent
  // in height. On a screen 20 wide and 10 high a horizontal range of 8 counts as 4 and outweighs a
  // vertical range of 3.
  e.fitted_range = std::max(e.h_range * scale.screen_height / scale.screen_width, e.v_range);
  return e;
}

WorldPoint HomeOrigin(const ZijderveldExtent& e, float zoom, const ScreenScaleRecord& s) {
  // The origin is set back from the right edge by the share of the width that the positive side
  // needs, and up from the bottom by the share of the negative side. With a range from -5 to 3 and
  // zoom 0.7 that is 3 x 0.7 / 8 = 0.2625 of the width. The fitted range is never smaller than
  // either range in its own measure, so at home the points stay within these margins.
  return {(1 - qx::Ratio(e.h_max * zoom, e.h_range)) * s.screen_width - 1.0f,
          (qx::Ratio(e.v_min * zoom, e.v_range) + 1) * s.screen_height - 3.0f};
}

float PlotScale(const ZijderveldExtent& e, float zoom, const ScreenScaleRecord& s) {
  // World units per unit of moment. It grows in proportion to the zoom, so it has to be worked out
  // again for each drawing.
  return qx::Ratio(s.screen_height * zoom, e.fitted_range);
}

ZijderveldPoint PlacePoint(qx::Vec3 c, const Placement& p, int projection) {
  const WorldPoint o = p.origin;
  // North is up, so x is subtracted. The two points of a step share one coordinate: the height in
  // projection 0, the column in projection 1. For (2, 3, 1), origin (10, 10) and scale 1, the
  // horizontal point is (13, 8), and the vertical one (9, 8) or (13, 11).
  const WorldPoint h = {o.x + c.y * p.scale, o.y - c.x * p.scale};
  if (projection == 0) return {h, {o.x - c.z * p.scale, h.y}};
  return {h, {h.x, o.y + c.z * p.scale}};
}

std::optional<WorldSegment> ClipToFrame(const PlotFrame& f, WorldPoint through, float m) {
  // Here m is the change of x per unit of y, the inverse of the usual slope, so 0 means upright.
  // An infinite or undefined m yields no segment.
  if (m == 0 || !std::isfinite(m)) {
    if (m != 0) return std::nullopt;
    // Upright on the screen.
    if (through.x < f.left || through.x > f.right) return std::nullopt;
    return WorldSegment{{through.x, f.top}, {through.x, f.bottom}};
  }
  // Takes the line's point at a side edge and, if that lies above or below the frame, moves it
  // along the line to the top or bottom. Through (5, 5) with m = 1, the right edge at 20 gives y =
  // 20; with the bottom at 10 the point becomes (10, 10).
  const auto at_edge = [&](float x) {
    WorldPoint p = {x, through.y + (x - through.x) / m};
    if (p.y < f.top) p = {through.x + (f.top - through.y) * m, f.top};
    else if (p.y > f.bottom) p = {through.x + (f.bottom - through.y) * m, f.bottom};
    return p;
  };
  const WorldSegment s = {at_edge(f.right), at_edge(f.left)};
  // Cut at the top or bottom beyond the sides: the line passes the frame by.
  const auto inside = [&](WorldPoint p) {
    // The thousandth allows for rounding in a cut that falls right at a corner.
    return p.x >= f.left - 1e-3f && p.x <= f.right + 1e-3f;
  };
  if (!inside(s.a) || !inside(s.b)) return std::nullopt;
  return s;
}

FittedLines FittedLine(qx::Direction d, qx::Vec3 centre, const Placement& p, int projection,
                       const PlotFrame& frame) {
  float dec = d.dec, inc = d.inc;
  // Moves the angles off the values where the slopes below would divide by zero or run to
  // infinity. A declination of 90 becomes 90.001, an inclination of 90 becomes 89.991, and a level
  // line gets 0.001. The shift is too small to matter in the picture.
  if (std::fmod(dec, 90.0f) == 0) dec += 0.001f;
  if (std::fabs(inc) == 90) inc *= 0.9999f;
  if (inc == 0) inc = 0.001f;
  const float rad = qx::kDegreesPerRadian;
  const float t = std::tan(dec / rad);
  const ZijderveldPoint c = PlacePoint(centre, p, projection);
  FittedLines lines;
  // Each slope is the ratio of the screen steps PlacePoint would give along the direction: -y/x
  // here, then z/x for projection 0 and y/z for projection 1. At declination 45 this one is -1,
  // one unit to the right for each unit up.
  lines.horizontal = ClipToFrame(frame, c.horizontal, -t);
  if (projection == 0)
    lines.vertical = ClipToFrame(frame, c.vertical, std::tan(inc / rad) / std::cos(dec / rad));
  else
    lines.vertical = ClipToFrame(frame, c.vertical, std::sin(dec / rad) / std::tan(inc / rad));
  return lines;
}

LineDistances DistancesFromLine(const qx::StepTable& t, const FitState& fit) {
  // Direction and centre are taken in system 1 because the moments below are used as the steps
  // hold them, without rotation. A distance is the same in every system, so the one on display
  // does not matter.
  const qx::Direction d = fit.direction[1];
  const qx::Vec3 u = qx::ToCartesian(d.dec, d.inc, 1);
  const qx::Vec3 c = fit.centre[1];
  const float volume = t.header.volume;
  LineDistances r;
  float sum = 0;
  for (int j = fit.first; j <= fit.last; ++j) {
    const qx::Step& s = t[j];
    // The cross product with a unit vector has the length of the perpendicular from the step to
    // the line, so u must have length 1.
    const qx::Vec3 w = qx::Cross(qx::Moment(s) - c, u);
    const float q = qx::Dot(w, w);
    sum += q;
    r.steps.push_back(MilliAmperesPerMetre(std::sqrt(q), volume));
  }
  const int n = fit.last - fit.first + 1;
  // Averages the full squares rather than the truncated distances, so the truncation happens once,
  // at the end.
  r.rms = MilliAmperesPerMetre(std::sqrt(qx::Divide(sum, static_cast<float>(n))), volume);
  // The centre negated is the vector from the centre to the origin, treated just like a step's
  // offset above.
  r.origin = MilliAmperesPerMetre(qx::Length(qx::Cross(c * -1.0f, u)), volume);
  return r;
}

const ViewTraits& Zijderveld::traits() const { return kTraits; }

void Zijderveld::Prepare(const OrthexState& state, const ScreenScaleRecord& scale) {
  // Scale and projection are copied here and used until the next pass, so a change of either shows
  // only after a recompute. The projection has to be set before the extent is measured.
  screen_ = scale;
  projection_ = state.zijderveld_projection;
  const qx::StepTable& t = state.table;
  components_.clear();
  const qx::SystemRotations rotations(t.header);
  for (int i = 1; i <= t.count; ++i)
    components_.push_back(rotations.ComponentsInSystem(qx::Moment(t[i]), state.coordinate_system));
  extent_ = ExtentOf(components_, projection_, screen_);
}

void Zijderveld::Home() {
  const WorldPoint o = HomeOrigin(extent_, kHomeZoom, screen_);
  // The pivot is the middle of the screen, so zooming keeps whatever lies there in place. On a
  // width of 20 an origin at 15 moves to 17.5 after one enlargement: 10 + 5 x 1.5.
  viewport_ = Viewport(kHomeZoom, kTraits.zoom_factor, o.x, o.y, screen_.screen_width * 0.5f,
                       screen_.screen_height * 0.5f);
}

void Zijderveld::Draw(Canvas& c, const OrthexState& state) {
  AxisLabels(c);
  if (c.seen()) Legend(c);
  // Scale and points are renewed at each drawing because the viewport may have moved since the
  // last. They must be ready before the numbers, the line and the data, which all use them.
  scale_ = PlotScale(extent_, viewport_.zoom(), screen_);
  points_.clear();
  for (const qx::Vec3& v : components_) points_.push_back(PlacePoint(v, placement(), projection_));
  StepNumbers(c, state);
  PrintFitBlock(c, state, ".NRM");
  if (!c.seen()) return;  // the rest only paints
  Line(c, state);
  Axes(c);
  Data(c, state);
}

void Zijderveld::AxisLabels(Canvas& c) {
  c.Poll();
  qx::GraphicsScreen& s = c.screen();
  const bool vertical_up = projection_ == 1;
  // Each label names the horizontal projection's axis, a comma, then the
  // vertical projection's, in their marker colours.
  const auto label = [&](std::string_view first, std::string_view second_ega,
                         std::string_view second_other) {
    if (c.ega()) {
      c.Colour(10);
      s.Print(first);
      c.Colour(qx::colours::kYellow);
      s.Print(",");
      c.Colour(11);
      s.PrintLine(second_ega);
    } else {
      s.PrintLine(std::string(first) + "," + std::string(second_other));
    }
  };
  const float column = viewport_.x() / screen_.column_width - 1;
  // Panning and zooming can carry an axis off the screen; its label is then left out instead of
  // being placed at an invalid text position.
  if (column >= 1 && column <= 78) {
    s.Locate(1, static_cast<int>(std::nearbyint(column)));
    label("N", vertical_up ? "UP" : "N", vertical_up ? "Up" : "N");
  }
  const float row = viewport_.y() / screen_.row_height - 0.5f;
  // Stops at row 23, since row 24 holds the status line.
  if (row >= 1 && row <= 23) {
    s.Locate(static_cast<int>(std::nearbyint(row)), 75);
    label("E", vertical_up ? "E" : "UP", vertical_up ? "E" : "UP");
  }
}

void Zijderveld::Legend(Canvas& c) {
  c.Poll();
  const float x = screen_.screen_width - 5 * screen_.column_width;
  const float y = viewport_.y() + 0.8f * screen_.row_height;
  c.Colour(10);
  // Filled stands for the horizontal projection and open for the vertical, in the same colours as
  // the data.
  c.ecran().FilledSquare(x, y, 2);
  c.Colour(11);
  c.ecran().OpenSquare(x + 2.5f * screen_.column_width, y, 2);
}

void Zijderveld::StepNumbers(Canvas& c, const OrthexState& state) {
  if (!state.number_toggle) return;
  c.Colour(qx::colours::kBrown);
  const float up = screen_.row_height;
  for (std::size_t i = 0; i < points_.size(); ++i) {
    c.Poll();
    const ZijderveldPoint& p = points_[i];
    // points_ counts from 0 but steps from 1; the same number goes to both points of the step.
    const int n = static_cast<int>(i) + 1;
    c.ecran().NumberAt(p.horizontal.x, p.horizontal.y - up, n);
    c.ecran().NumberAt(p.vertical.x, p.vertical.y - up, n);
  }
}

void Zijderveld::Line(Canvas& c, const OrthexState& state) {
  if (!ShowsLine(state.fit)) return;
  c.Poll();
  const int system = state.coordinate_system;
  // Direction and centre must come from the system the points were prepared in, or the line would
  // miss them.
  const FittedLines lines = FittedLine(state.fit.direction[system], state.fit.centre[system],
                                       placement(), projection_, FrameOf(screen_));
  c.Colour(2);
  // Either projection's line may pass the frame by while the other crosses it, so each is tested
  // separately.
  if (const auto& h = lines.horizontal) c.ecran().Segment(h->a.x, h->a.y, h->b.x, h->b.y);
  c.Poll();
  c.Colour(9);
  if (const auto& v = lines.vertical) c.ecran().DottedSegment(v->a.x, v->a.y, v->b.x, v->b.y);
}

void Zijderveld::Axes(Canvas& c) {
  c.Poll();
  const PlotFrame f = FrameOf(screen_);
  c.Colour(qx::colours::kYellow);
  c.ecran().Segment(f.left, viewport_.y(), f.right, viewport_.y());
  c.ecran().Segment(viewport_.x(), f.top, viewport_.x(), f.bottom);
}

void Zijderveld::Data(Canvas& c, const OrthexState& state) {
  // An empty sample has no first point to take below.
  if (points_.empty()) return;
  c.Poll();
  Ecran& e = c.ecran();
  const bool lines = state.line_toggle;
  const ZijderveldPoint& first = points_.front();
  c.Colour(10);
  // The first step gets larger squares, 3 against 2, which marks where the path begins.
  e.FilledSquare(first.horizontal.x, first.horizontal.y, 3);
  c.Colour(11);
  e.OpenSquare(first.vertical.x, first.vertical.y, 3);
  for (std::size_t i = 1; i < points_.size(); ++i) {
    c.Poll();
    const ZijderveldPoint& a = points_[i - 1];
    const ZijderveldPoint& b = points_[i];
    c.Colour(10);
    // The joining line is drawn before the square at its end, so that square stays on top of it.
    if (lines) e.Segment(a.horizontal.x, a.horizontal.y, b.horizontal.x, b.horizontal.y);
    e.FilledSquare(b.horizontal.x, b.horizontal.y, 2);
    c.Colour(11);
    if (lines) e.DottedSegment(a.vertical.x, a.vertical.y, b.vertical.x, b.vertical.y);
    e.OpenSquare(b.vertical.x, b.vertical.y, 2);
  }
}

void Zijderveld::Command(char key, Canvas& c, const OrthexState& state) {
  if (key != 'T') return;
  if (state.fit.code == fitcode::kLine && state.fit.direction_selected)
    Distances(c, state);
  else
    c.screen().PrintLine("Kirschvink Direction must be selected first");
}

void Zijderveld::Distances(Canvas& c, const OrthexState& state) {
  const LineDistances d = DistancesFromLine(state.table, state.fit);
  qx::GraphicsScreen& s = c.screen();
  s.PrintLine("Distances from Kirschvink Line [mA/m]");
  for (std::size_t i = 0; i < d.steps.size(); ++i) {
    // The list begins at the first step of the fit, so the index is shifted to give the step's
    // number in the sample.
    s.Print(qx::NumberForm(static_cast<float>(state.fit.first + static_cast<int>(i))));
    s.Print(qx::NumberForm(d.steps[i]));
    s.NextZone();
  }
  s.NewLine();
  s.PrintLine("            RMS deviation =" + qx::NumberForm(d.rms));
  s.PrintLine("deviation from the origin =" + qx::NumberForm(d.origin));
}

void ZijderveldView(qx::Console& text, OrthexState& state) {
  // The view lives for one visit, so zoom and position start from home each time; projection, fit
  // and toggles persist in the state.
  Zijderveld view;
  RunView(text, state, view);
}

}  // namespace orthex
