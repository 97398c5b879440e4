#include "hemis/netplot.h"

#include <cmath>

#include "lib/projection.h"

namespace hemis {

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
    const Point h = Horizon(qx::HorizonCrossing(last_, d));
    plot_.Plot(h.x, h.y, qx::hpgl::kPenDownBefore);
    SelectHemisphere(d.inc);
  }
  const Point p = Position(d);
  plot_.Plot(p.x, p.y, qx::hpgl::kPenDownBefore);
  last_ = d;
}

}  // namespace hemis
