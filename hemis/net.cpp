#include "hemis/net.h"

#include <cmath>

#include "lib/projection.h"
#include "hemis/netplot.h"

namespace hemis {
namespace {

constexpr float kNetDegree = 57.29583f;

void Ticks(qx::hpgl::Plotter& plot, float radius) {
  for (int az = 0; az <= 350; az += 10) {
    const bool quarter = az % 90 == 0;
    const float r1 = radius * (quarter ? 0.98f : 0.99f), r2 = radius * (quarter ? 1.02f : 1.01f);
    const float c = CosDeg(static_cast<float>(az), kNetDegree);
    const float s = SinDeg(static_cast<float>(az), kNetDegree);
    plot.Plot(r1 * c, r1 * s, qx::hpgl::kPenUpBefore);
    plot.Plot(r2 * c, r2 * s, qx::hpgl::kPenDownBefore);
  }
}

void NorthLabels(qx::hpgl::Plotter& plot, float radius, bool poles) {
  plot.SelectPen(2);
  if (!poles) {
    plot.LabelCentred(-radius, 0, 0.5f, "N");
  } else {
    plot.LabelCentred(radius, 0, -1, "0");
    plot.LabelCentred(-radius, 0, 0.5f, "180");
    plot.Plot(0, radius, qx::hpgl::kPenUpBefore);
    plot.CharMove(0.5f, -0.1f);
    plot.Label("90");
    plot.Plot(0, -radius, qx::hpgl::kPenUpBefore);
    plot.CharMove(-0.5f, -0.1f);
    plot.LabelRight("270");
  }
  plot.SelectPen(1);
}

void Cross(qx::hpgl::Plotter& plot, float x, float y, float size) {
  plot.Plot(x, y, qx::hpgl::kPenUpBefore);
  plot.Symbol(qx::hpgl::kCross, size);
}

void InclinationCrosses(qx::hpgl::Plotter& plot, float diameter, float min_latitude,
                        int projection) {
  const float radius = diameter / 2;
  const float edge = qx::ProjectRadius(projection, min_latitude);
  const int start = static_cast<int>(std::floor(min_latitude / 10)) * 10;
  const auto r = [&](int lat) {
    return radius * qx::ProjectRadius(projection, static_cast<float>(lat)) / edge;
  };
  plot.CharSize(diameter / 100, 1.5f * diameter / 100);
  for (int lat = start; lat <= 80; lat += 10) Cross(plot, 0, -r(lat), 0);
  Cross(plot, 0, 0, diameter / 40);
  for (int lat = 80; lat >= start; lat -= 10) Cross(plot, 0, r(lat), 0);
  for (int lat = start; lat <= 80; lat += 10) Cross(plot, -r(lat), 0, 0);
  for (int lat = 80; lat >= start; lat -= 10) Cross(plot, r(lat), 0, 0);
}

}  // namespace

void PlotSetUp(qx::hpgl::Plotter& plot) {
  plot.PlotterInit();
  plot.SelectPen(1);
  plot.LabelDirection(90);
  plot.LineType(-1, 0);
  plot.PlotArea(0, 0, 18, 18);
  plot.Scale(-9.5f, 8.5f, -9.5f, 8.5f);
}

void DrawNet(qx::hpgl::Plotter& plot, float diameter, float min_latitude, int projection,
             bool poles) {
  const float radius = diameter / 2;
  plot.CharSize(diameter / 80, 0);
  plot.Plot(0, 0, qx::hpgl::kPenUpBefore);
  plot.Circle(radius, 5);
  Ticks(plot, radius);
  NorthLabels(plot, radius, poles);
  InclinationCrosses(plot, diameter, min_latitude, projection);
  plot.CharSize(0, 0);
}

}  // namespace hemis
