#include "hemis/traces.h"

#include <algorithm>
#include <cmath>

#include "lib/projection.h"
#include "lib/runtimeerror.h"
#include "lib/textfmt.h"

namespace hemis {
namespace {

// The rotation that carries the frame of a circle about `pole` (its pole
// on the z axis) to the net.
qx::EulerRotation FromCircleFrame(qx::Direction pole) {
  return {pole.dec - 180, 90 - pole.inc, 180 - pole.dec};
}

float ArcSinDeg(float x) { return std::asin(x) * kPlotDegree; }
float ArcCosDeg(float x) { return std::acos(x) * kPlotDegree; }

// The frame of an oval: its pole, and the bearing of its site seen from
// the pole as C (the cosine) and S (the sine).
struct OvalFrame {
  float pole_lon, sin_pole, cos_pole;
  float c, s;
};

OvalFrame FrameOf(const Pole& pole) {
  const float site_lon = pole.geographic.dec, site_lat = pole.geographic.inc;
  const float pole_lon = pole.stratigraphic.dec, pole_lat = pole.stratigraphic.inc;
  OvalFrame f{pole_lon, SinDeg(pole_lat), CosDeg(pole_lat), 0, 0};
  const float cos_delta =
      f.sin_pole * SinDeg(site_lat) + f.cos_pole * CosDeg(site_lat) * CosDeg(site_lon - pole_lon);
  const float sin_delta = std::sqrt(std::max(0.0f, 1 - cos_delta * cos_delta));
  f.c = qx::Divide(SinDeg(site_lat) - f.sin_pole * cos_delta, sin_delta * f.cos_pole);
  f.s = qx::Divide(SinDeg(site_lon - pole_lon) * CosDeg(site_lat), sin_delta);
  return f;
}

// The point of the oval at angle t.
qx::Direction OvalPoint(const OvalFrame& f, float dp, float dm, float t) {
  const float theta = t + 25 * SinDeg(2 * t);
  const float st = SinDeg(theta), ct = CosDeg(theta);
  const float rho = qx::Divide(dp * dm, std::sqrt(dp * dp * st * st + dm * dm * ct * ct));
  const float u = st * f.s - ct * f.c;
  const float v = st * f.c + ct * f.s;
  const float sin_lat = CosDeg(rho) * f.sin_pole + SinDeg(rho) * f.cos_pole * u;
  const float lat = sin_lat > 0.999999f ? 89.99f : sin_lat < -0.999999f ? -89.99f
                                                                        : ArcSinDeg(sin_lat);
  const float c = qx::Divide(CosDeg(rho) - sin_lat * f.sin_pole, f.cos_pole * CosDeg(lat));
  float delta = c > 0.999999f ? 0.01f : c < -0.999999f ? 179.99f : ArcCosDeg(c);
  if (v < 0) delta = -delta;
  return {f.pole_lon - delta, lat};
}

// The steps of a circle: INT(sin(a) * per) + base, never fewer than base,
// so that a radius past 180 degrees cannot make the count negative.
int StepCount(float radius, float per, int base) {
  return std::max(base, static_cast<int>(std::floor(SinDeg(radius) * per)) + base);
}

}  // namespace

void DrawSmallCircle(NetPlot& net, float dec, float inc, float radius) {
  const qx::EulerRotation rotate = FromCircleFrame({dec, inc});
  const auto point = [&](float t) { return qx::ToPolar(rotate(qx::ToCartesian(t, 90 - radius, 1))); };
  const float step = 360.0f / static_cast<float>(StepCount(radius, 100, 20));
  net.MoveTo(point(0));
  for (float t = step; t <= 360.01f; t += step) net.TraceTo(point(t));
}

void DrawPoleOval(NetPlot& net, const Pole& pole) {
  const OvalFrame frame = FrameOf(pole);
  const float dp = pole.kappa, dm = pole.err;
  const float step = 360.0f / static_cast<float>(StepCount(dm, 200, 10));
  qx::hpgl::Plotter& plot = net.plot();
  qx::Direction last{0, 0};
  for (float t = 0; t <= 360.001f; t += step) {
    const qx::Direction d = OvalPoint(frame, dp, dm, t);
    if (t > 0 && CrossesHorizon(last.inc, d.inc)) {
      net.SelectHemisphere(last.inc);
      const Point h = net.Horizon(qx::HorizonCrossing(last, d));
      plot.Plot(h.x, h.y, qx::hpgl::kPenDownBefore);
    }
    const Point p = net.Position(d);
    if (t == 0) plot.Plot(p.x, p.y, qx::hpgl::kPenUpBefore);
    net.SelectHemisphere(d.inc);
    plot.Plot(p.x, p.y, qx::hpgl::kPenDownBefore);
    last = d;
  }
}

void DrawGreatCircle(NetPlot& net, const Pole& pole, int number) {
  const PlotOptions& o = net.options();
  const qx::Direction d = pole.In(o.coordinates);
  float step = 9, a1 = 0, a2 = 360;
  if (o.segments_only && pole.constrained) {
    qx::Vec3 end[2];
    for (int k = 0; k < 2; ++k) {
      const qx::Direction c = In(pole.constraints[static_cast<std::size_t>(k)], o.coordinates);
      end[k] = qx::EulerRotate(qx::ToCartesian(c.dec, c.inc, 1), d.dec - 180, -(90 - d.inc),
                               180 - d.dec);
    }
    a1 = qx::ToPolar({end[0].x, end[0].y, 0}).dec;
    a2 = qx::ToPolar({end[1].x, end[1].y, 0}).dec;
    if (end[0].x * end[1].y - end[1].x * end[0].y > 0) {
      if (a2 < a1) a2 += 360;
    } else {
      if (a2 > a1) a2 -= 360;
      step = -9;
    }
  }
  const qx::EulerRotation rotate = FromCircleFrame(d);
  const auto point = [&](float t) { return qx::ToPolar(rotate({CosDeg(t), SinDeg(t), 0})); };
  net.MoveTo(point(a1));
  for (float t = a1 + step; step > 0 ? t <= a2 : t >= a2; t += step) net.TraceTo(point(t));
  net.TraceTo(point(a2));
  qx::hpgl::Plotter& plot = net.plot();
  plot.LineType(-1, 0);
  if (!pole.constrained) return;
  for (int k = 0; k < 2; ++k) {
    const Point p = net.Position(In(pole.constraints[static_cast<std::size_t>(k)], o.coordinates));
    plot.Plot(p.x, p.y, qx::hpgl::kPenUpBefore);
    plot.Symbol(qx::hpgl::kCircle, 0);
    if (k == 0 && o.numbered)
      plot.LabelCentred(p.x, p.y, 0.3f, qx::StrForm(static_cast<float>(number)));
  }
}

void DrawPath(NetPlot& net, const PoleList& list) {
  if (list.count() == 0) return;
  const int system = net.options().coordinates;
  const qx::Direction first = list[1].In(system);
  qx::Vec3 v = qx::ToCartesian(first.dec, first.inc, 1);
  net.MoveTo(first);
  for (int i = 2; i <= list.count(); ++i) {
    const qx::Direction next = list[i].In(system);
    const qx::Vec3 w = qx::ToCartesian(next.dec, next.inc, 1);
    const int m = static_cast<int>(std::nearbyint((1 - qx::Dot(v, w)) * 15 + 1));
    for (int k = 1; k <= m; ++k) {
      const float t = static_cast<float>(k) / static_cast<float>(m);
      const float s = 2.8f * (t - 0.5f) * (t - 0.5f) * (t - 0.5f) + 0.3f * t + 0.35f;
      net.TraceTo(qx::ToPolar(v * (1 - s) + w * s));
    }
    v = w;
  }
}

}  // namespace hemis
