// Where a direction falls on the plotted net, and the traced line that
// changes its line type where it crosses the horizon: what every drawing
// of the stereographic plot shares.
//
// The frame: one user unit is a centimetre and the user origin is the net
// centre. The labels run along +y, so that on the sheet turned a quarter
// turn clockwise +x points down and +y right: north (declination 0) is up
// and east right; in pole mode longitude 0 is down, 180 up.
#pragma once

#include <cmath>

#include "hpgl/hpgl.h"
#include "lib/qxutils.h"
#include "hemis/options.h"

namespace hemis {

// The plot's own angles: pi taken as 3.14159, so 180/pi degrees per
// radian; sine and cosine exact at the multiples of 90 degrees, so that a
// pole at 90 degrees has a cosine of exactly 0.
inline constexpr float kPlotDegree = 180 / 3.14159f;

// The quarter turns (0 to 3) of an angle that is a whole number of them,
// else -1.
inline int QuarterTurns(float degrees) {
  const float q = degrees / 90;
  const float whole = std::nearbyint(q);
  if (q != whole || std::fabs(q) > 1e6f) return -1;
  return static_cast<int>(static_cast<long>(whole) & 3);
}

inline float SinDeg(float degrees, float per_radian = kPlotDegree) {
  switch (QuarterTurns(degrees)) {
    case 0: case 2: return 0;
    case 1: return 1;
    case 3: return -1;
    default: return std::sin(degrees / per_radian);
  }
}

inline float CosDeg(float degrees, float per_radian = kPlotDegree) {
  switch (QuarterTurns(degrees)) {
    case 1: case 3: return 0;
    case 0: return 1;
    case 2: return -1;
    default: return std::cos(degrees / per_radian);
  }
}

// Does a line from inclination `from` to `to` pass from one hemisphere to
// the other? The upper one is I < 0, so that a point on the horizon
// belongs to the lower and a step from it upwards still crosses.
inline bool CrossesHorizon(float from, float to) { return (from < 0) != (to < 0); }

struct Point {
  float x = 0, y = 0;
};

// One plot on one net: the projection scale of the options and the pen of
// the traced lines.
class NetPlot {
 public:
  NetPlot(qx::hpgl::Plotter& plot, const PlotOptions& options);

  qx::hpgl::Plotter& plot() { return plot_; }
  const PlotOptions& options() const { return options_; }
  float radius() const { return radius_; }

  // The projected position: r = R ProjectRadius(I) / ProjectRadius(minimum
  // latitude), x = -r cos D (+r cos D for poles), y = r sin D.
  Point Position(qx::Direction d) const;
  // The point of the horizon (the edge at inclination 0) at an azimuth.
  Point Horizon(float azimuth) const;

  // The line type of a hemisphere: option 12 for the upper (I < 0), solid
  // for the lower.
  void SelectHemisphere(float inclination);
  // Starts a traced line: the hemisphere's line type, a move with the pen up.
  void MoveTo(qx::Direction d);
  // Continues it: through the horizon point when the hemisphere changes,
  // with the new hemisphere's line type from there on.
  void TraceTo(qx::Direction d);

 private:
  qx::hpgl::Plotter& plot_;
  const PlotOptions& options_;
  float radius_;      // R, half the diameter
  float edge_;        // ProjectRadius at the minimum latitude
  qx::Direction last_;  // the traced line's last point
};

}  // namespace hemis
