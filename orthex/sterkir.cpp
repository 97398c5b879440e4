#include "orthex/sterkir.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <string_view>

#include "orthex/kirsub.h"
#include "lib/coordsys.h"
#include "lib/projection.h"
#include "lib/stepvalue.h"

namespace orthex {
namespace {

constexpr float kNetRadius = 5;                         // at zoom 1
constexpr float kNetDegreesPerRadian = 180 / 3.141593f;  // the net's sines and cosines

constexpr ViewTraits kTraits = {
    .title = "S T E R E O G R A P H,   O R T H E X V I N K",
    .help_title = "S T E R E O G R A P H   w i t h   O R T H E X V I N K",
    .help_projection = "X: Coords (Geo / Strati toggle)    Y: Projection (Equal Angle/Area toggle)",
    .help_extra = {},
    .help_exit = "Q or END: EXIT STEREOGRAPH DIAGRAM",
    .core_name = ", Carotte",
    .pan_step = 4,
    .zoom_factor = 2,
    .too_big = "***  T O O    B I G  ***",
    .projection_pair = 3,
    .small_circle_constraints = true,
    .redraw_after_constraints = true,
    .nrm_first = ".NRM ",
};

// Lower hemisphere: points and lines 10, upper 11.
constexpr int kDown = 10, kUp = 11;

}  // namespace

WorldPoint NetPoint(qx::Direction d, const NetPlacement& net) {
  const float r = qx::ProjectRadius(net.projection, d.inc) * net.radius;
  const float a = d.dec / kNetDegreesPerRadian;
  return {net.centre.x + std::sin(a) * r, net.centre.y - std::cos(a) * r};
}

WorldPoint PrimitivePoint(float dec, const NetPlacement& net) {
  const float a = dec / kNetDegreesPerRadian;
  return {net.centre.x + std::sin(a) * net.radius, net.centre.y - std::cos(a) * net.radius};
}

float CrossingDeclination(qx::Direction a, qx::Direction b) {
  float d1 = a.dec, d2 = b.dec;
  if (d1 >= 360) d1 -= 360;
  const qx::Vec3 p = qx::ToCartesian(d1, a.inc, 1);
  const qx::Vec3 q = qx::ToCartesian(d2, b.inc, 1);
  const float den = p.z * q.x - p.x * q.z;
  float delta = den == 0 ? 90 : std::atan((p.z * q.y - p.y * q.z) / den) * qx::kDegreesPerRadian + 180;
  if (std::fabs(d2 - d1) > 180) {
    if (delta < d1 || delta < d2) delta += 360;
    if (d1 < d2) d1 += 360;
    else d2 += 360;
  }
  if (d2 > d1) {
    if (delta > d2 || delta < d1) delta += 180;
  } else if (delta > d1 || delta < d2) {
    delta += 180;
  }
  return delta;
}

qx::Direction CirclePoint(qx::Direction pole, float elevation, float azimuth) {
  const qx::Vec3 v = qx::ToCartesian(azimuth, elevation, 1);
  return qx::ToPolar(qx::EulerRotate(v, pole.dec - 180, 90 - pole.inc, 180 - pole.dec));
}

IntensityPlot IntensityPlotOf(const ScreenScaleRecord& s) {
  return {{1.5f, s.screen_height - 6.5f * s.row_height}, 7, 4};
}

WorldPoint IntensityPoint(float step_value, float mag, float largest_step_value,
                          float largest_intensity, const IntensityPlot& plot) {
  return {plot.origin.x + qx::Ratio(step_value * plot.width, largest_step_value),
          plot.origin.y - qx::Ratio(mag * plot.height, largest_intensity)};
}

float LargestStepValue(const qx::StepTable& table) {
  float largest = 0.4f;
  for (int i = 1; i <= table.count; ++i) largest = std::max(largest, qx::StepValue(table[i].name));
  return largest;
}

const ViewTraits& Stereograph::traits() const { return kTraits; }

void Stereograph::Prepare(const OrthexState& state, const ScreenScaleRecord& scale) {
  screen_ = scale;
  projection_ = state.stereograph_projection;
  home_ = {scale.screen_width - 0.3f - kNetRadius, 1.0f + kNetRadius};
  const qx::StepTable& t = state.table;
  directions_.clear();
  step_values_.clear();
  intensities_.clear();
  largest_intensity_ = LargestIntensity(t);
  largest_step_value_ = LargestStepValue(t);
  for (int i = 1; i <= t.count; ++i) {
    const qx::Step& s = t[i];
    directions_.push_back(qx::StepDirection(s, state.coordinate_system));
    intensities_.push_back(s.mag);
    step_values_.push_back(qx::StepValue(s.name));
  }
}

void Stereograph::Home() {
  viewport_ = Viewport(1, kTraits.zoom_factor, home_.x, home_.y, home_.x, home_.y);
}

std::string Stereograph::StatusTail(const OrthexState& state) const {
  return state.stereograph_projection == qx::projection::kEqualAngle ? ",   Equal Angle"
                                                                      : ",   Equal Area";
}

NetPlacement Stereograph::net() const {
  return {{viewport_.x(), viewport_.y()}, kNetRadius * viewport_.zoom(), projection_};
}

void Stereograph::Draw(Canvas& c, const OrthexState& state) {
  const NetPlacement n = net();
  points_.clear();
  for (const qx::Direction& d : directions_) points_.push_back(NetPoint(d, n));
  IntensityLabels(c);
  StepNumbers(c, state);
  PrintFitBlock(c, state, kTraits.nrm_first);
  if (!c.seen()) return;  // the rest only paints
  Net(c);
  Steps(c);
  if (state.line_toggle) JoiningLines(c);
  Fit(c, state);
  Intensities(c, state);
}

void Stereograph::IntensityLabels(Canvas& c) {
  c.Poll();
  const IntensityPlot p = IntensityPlotOf(screen_);
  const float cw = screen_.column_width, rh = screen_.row_height;
  const float x = p.origin.x, y = p.origin.y;
  // A label holds what an integer holds.
  const float largest = std::clamp(std::nearbyint(largest_step_value_), 0.0f, 2e9f);
  Ecran& e = c.ecran();
  c.Colour(qx::colours::kBrown);
  e.NumberAt(x, y + rh, 0);
  e.LabelAt(x - 3 * cw + p.width * 0.5f, y + rh, "Step");
  e.NumberAt(x - cw + p.width, y + rh, static_cast<int>(largest));
  e.LabelAt(0, y - p.height / 3, "M/Mmax");
  e.LabelAt(x - 2 * cw, y + 0.5f * rh, "0");
  e.LabelAt(x - 2 * cw, y + 0.5f * rh - p.height, "1");
}

void Stereograph::StepNumbers(Canvas& c, const OrthexState& state) {
  c.Poll();
  const NetPlacement n = net();
  c.Colour(qx::colours::kYellow);
  c.ecran().LabelAt(n.centre.x, n.centre.y - n.radius, "N");
  if (!state.number_toggle) return;
  for (std::size_t i = 0; i < points_.size(); ++i) {
    c.Poll();
    c.ecran().NumberAt(points_[i].x, points_[i].y - screen_.row_height, static_cast<int>(i) + 1);
  }
}

void Stereograph::Net(Canvas& c) {
  c.Poll();
  const NetPlacement n = net();
  const float x = n.centre.x, y = n.centre.y, r = n.radius, tick = r / 30;
  Ecran& e = c.ecran();
  c.Colour(qx::colours::kYellow);
  e.WorldCircle(x, y, r);
  e.Cross(x, y, 2);
  e.Segment(x - r - tick, y, x - r + tick, y);
  e.Segment(x + r - tick, y, x + r + tick, y);
  e.Segment(x, y - r - tick, x, y - r + tick);
  e.Segment(x, y + r - tick, x, y + r + tick);
  for (float inclination : {30.0f, 60.0f}) {
    c.Poll();
    const float rho = qx::ProjectRadius(n.projection, inclination) * r;
    e.Cross(x + rho, y, 1);
    e.Cross(x - rho, y, 1);
    e.Cross(x, y + rho, 1);
    e.Cross(x, y - rho, 1);
  }
  c.Poll();
  c.Colour(15);
  e.Segment(home_.x, home_.y, home_.x, home_.y);
}

void Stereograph::Steps(Canvas& c) {
  Ecran& e = c.ecran();
  for (std::size_t i = 0; i < points_.size(); ++i) {
    c.Poll();
    const float size = i == 0 ? 3 : 2;
    if (directions_[i].inc < 0) {
      c.Colour(kUp);
      e.OpenSquare(points_[i].x, points_[i].y, size);
    } else {
      c.Colour(kDown);
      e.FilledSquare(points_[i].x, points_[i].y, size);
    }
  }
}

void Stereograph::JoiningLines(Canvas& c) {
  Ecran& e = c.ecran();
  const NetPlacement n = net();
  for (std::size_t i = 0; i + 1 < points_.size(); ++i) {
    c.Poll();
    const qx::Direction a = directions_[i], b = directions_[i + 1];
    const WorldPoint p = points_[i], q = points_[i + 1];
    if (a.inc * b.inc >= 0) {
      e.HemisphereSegment(p.x, p.y, q.x, q.y, a.inc, kDown, kUp);
      continue;
    }
    // Through the primitive circle where the path crosses the horizontal.
    const WorldPoint m = PrimitivePoint(CrossingDeclination(a, b), n);
    e.HemisphereSegment(p.x, p.y, m.x, m.y, a.inc, kDown, kUp);
    e.HemisphereSegmentTo(q.x, q.y, b.inc, kDown, kUp);
  }
}

void Stereograph::Fit(Canvas& c, const OrthexState& state) {
  const FitState& fit = state.fit;
  if (!fit.direction_selected) return;
  c.Poll();
  const int system = state.coordinate_system;
  const qx::Direction d = fit.direction[system];
  const WorldPoint p = NetPoint(d, net());
  if (d.inc >= 0) {
    c.Colour(2);
    c.ecran().Cross(p.x, p.y, 10);
  } else if (c.ega()) {
    c.Colour(9);
    c.ecran().Cross(p.x, p.y, 10);
  } else {
    c.ecran().DottedCross(p.x, p.y, 10);
  }
  TraceCircle(c, d, 90 - fit.error, 30, 2, 9);
  const bool circle = IsGreatCircle(fit.code) || fit.code == fitcode::kSmallCircle;
  if (!circle) return;
  TraceCircle(c, d, 0, 18, 2, 9);
  if (fit.constrained)
    for (const auto& constraint : fit.constraint) {
      c.Poll();
      const qx::Direction k = constraint[system];
      const WorldPoint q = NetPoint(k, net());
      c.Colour(k.inc > 0 ? 2 : 9);
      c.ecran().WorldCircle(q.x, q.y, 0.15f);
    }
  if (fit.code == fitcode::kSmallCircle) TraceCircle(c, d, fit.angular_height, 18, 4, 5);
}

void Stereograph::TraceCircle(Canvas& c, qx::Direction pole, float elevation, float step,
                              int down, int up) {
  Ecran& e = c.ecran();
  const NetPlacement n = net();
  qx::Direction last = CirclePoint(pole, elevation, 0);
  const WorldPoint start = NetPoint(last, n);
  // From the point to itself: the colour and the graphics cursor.
  e.HemisphereSegment(start.x, start.y, start.x, start.y, last.inc, down, up);
  for (float a = step; a <= 360.0001f; a += step) {
    c.Poll();
    const qx::Direction next = CirclePoint(pole, elevation, a);
    if (last.inc * next.inc < 0) {
      const WorldPoint m = PrimitivePoint(CrossingDeclination(last, next), n);
      e.HemisphereSegmentTo(m.x, m.y, last.inc, down, up);
    }
    const WorldPoint q = NetPoint(next, n);
    e.HemisphereSegmentTo(q.x, q.y, next.inc, down, up);
    last = next;
  }
}

void Stereograph::Intensities(Canvas& c, const OrthexState& state) {
  c.Poll();
  const IntensityPlot p = IntensityPlotOf(screen_);
  const float x = p.origin.x, y = p.origin.y, w = p.width, h = p.height;
  Ecran& e = c.ecran();
  c.Colour(qx::colours::kBrown);
  e.Segment(x, y - h, x, y);
  e.SegmentTo(x + w, y);
  for (int k = 0; k <= 4; ++k) e.Segment(x + k * w * 0.25f, y, x + k * w * 0.25f, y - 0.2f);
  const float dash = w / 30;
  for (int k = 1; k <= 4; ++k) {
    c.Poll();
    const float level = y - k * h * 0.25f;
    for (int j = 0; j <= 10; ++j) {
      const float from = x + j * (w - dash) * 0.099999f;
      e.Segment(from, level, from + dash, level);
    }
  }
  const bool lines = state.line_toggle;
  WorldPoint last;
  for (std::size_t i = 0; i < step_values_.size(); ++i) {
    c.Poll();
    const WorldPoint q = IntensityPoint(step_values_[i], intensities_[i], largest_step_value_,
                                        largest_intensity_, p);
    e.WorldCircle(q.x, q.y, 0.1f);
    if (lines && i > 0) e.Segment(last.x, last.y, q.x, q.y);
    last = q;
  }
}

void StereographView(qx::Console& text, OrthexState& state) {
  Stereograph view;
  RunView(text, state, view);
}

}  // namespace orthex
