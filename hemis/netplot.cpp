#include "hemis/netplot.h"

#include <cmath>

#include "lib/projection.h"

namespace hemis {
namespace {

constexpr float kCrossingDegree = 57.29583f;

}  // namespace

float HorizonCrossing(float d1, float i1, float d2, float i2) {
  if (d1 >= 360) d1 -= 360;
  const qx::Vec3 a = qx::ToCartesian(d1, i1, 1);
  const qx::Vec3 b = qx::ToCartesian(d2, i2, 1);
  const float d = a.z * b.x - a.x * b.z;
  float az = d == 0 ? 90 : std::atan((a.z * b.y - a.y * b.z) / d) * kCrossingDegree + 180;
  if (std::fabs(d2 - d1) > 180) {
    if (az < d2 || az < d1) az += 360;
    if (d1 < d2) d1 += 360;
    else d2 += 360;
  }
  if (d2 > d1) {
    if (az < d1 || az > d2) az += 180;
  } else if (az < d2 || az > d1) {
    az += 180;
  }
  return az;
}

NetPlot::NetPlot(qx::hpgl::Plotter& plot, const PlotOptions& options)
    : plot_(plot),
      options_(options),
      radius_(options.diameter / 2),
      edge_(qx::ProjectRadius(options.projection, options.min_latitude)) {}

Point NetPlot::Position(qx::Direction d) const {
  const float r = radius_ * qx::ProjectRadius(options_.projection, d.inc) / edge_;
  const float x = r * CosDeg(d.dec);
  return {options_.poles ? x : -x, r * SinDeg(d.dec)};
}

Point NetPlot::Horizon(float azimuth) const {
  const float scale = radius_ / edge_;
  const float x = scale * CosDeg(azimuth);
  return {options_.poles ? x : -x, scale * SinDeg(azimuth)};
}

void NetPlot::SelectHemisphere(float inclination) {
  if (inclination < 0) plot_.LineType(options_.upper_line_type, 2);
  else plot_.LineType(-1, 0);
}

void NetPlot::MoveTo(qx::Direction d) {
  SelectHemisphere(d.inc);
  const Point p = Position(d);
  plot_.Plot(p.x, p.y, qx::hpgl::kPenUpBefore);
  last_ = d;
}

void NetPlot::TraceTo(qx::Direction d) {
  if (CrossesHorizon(last_.inc, d.inc)) {
    const Point h = Horizon(HorizonCrossing(last_.dec, last_.inc, d.dec, d.inc));
    plot_.Plot(h.x, h.y, qx::hpgl::kPenDownBefore);
    SelectHemisphere(d.inc);
  }
  const Point p = Position(d);
  plot_.Plot(p.x, p.y, qx::hpgl::kPenDownBefore);
  last_ = d;
}

}  // namespace hemis
