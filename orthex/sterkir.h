// STERKIR: the interactive stereographic view, the directions of the steps
// on a net (equal angle or equal area, upper and lower hemisphere told apart
// by marker, line style and colour) beside a plot of the intensity against
// the step, with the fitted direction and circles drawn on the net.
#pragma once

#include <vector>

#include "orthex/ecran.h"
#include "lib/qxutils.h"
#include "orthex/state.h"
#include "orthex/viewcore.h"

namespace orthex {

// The view, from the option loop or from the Zijderveld view.
void StereographView(qx::Console& text, OrthexState& state);

// The pieces of the picture, computed without a screen.

// The net on the screen: its centre, radius (world units) and projection.
struct NetPlacement {
  WorldPoint centre;
  float radius = 5;
  int projection = 2;
};

// Where a direction lies on the net: north up, east to the right, at
// ProjectRadius(projection, I) x radius from the centre.
WorldPoint NetPoint(qx::Direction d, const NetPlacement& net);

// The point of the primitive circle at declination `dec`.
WorldPoint PrimitivePoint(float dec, const NetPlacement& net);

// The declination at which the great circle through two directions of
// opposite hemispheres crosses the horizontal: the one of its two opposite
// horizontal directions that lies between the two declinations on their
// shorter arc (possibly written above 360).
float CrossingDeclination(qx::Direction a, qx::Direction b);

// The point at azimuth `azimuth` of the circle at elevation `elevation`
// around `pole` (its points lie 90 - elevation degrees from the pole; 0 is
// the great circle of the pole).
qx::Direction CirclePoint(qx::Direction pole, float elevation, float azimuth);

// The intensity plot: lower-left corner, width and height (world units).
struct IntensityPlot {
  WorldPoint origin;
  float width = 7, height = 4;
};
IntensityPlot IntensityPlotOf(const ScreenScaleRecord& scale);

// The step value that the intensity plot's width stands for: the largest of
// the sample, at least 0.4.
float LargestStepValue(const qx::StepTable& table);

// A step's point on the intensity plot; a sample whose every MAG is 0 has
// its points on the axis.
WorldPoint IntensityPoint(float step_value, float mag, float largest_step_value,
                          float largest_intensity, const IntensityPlot& plot);

// The view's state between its commands.
class Stereograph final : public View {
 public:
  const ViewTraits& traits() const override;
  std::int16_t& projection(OrthexState& state) const override {
    return state.stereograph_projection;
  }
  void Prepare(const OrthexState& state, const ScreenScaleRecord& scale) override;
  void Home() override;
  Viewport& viewport() override { return viewport_; }
  std::string StatusTail(const OrthexState& state) const override;
  void Draw(Canvas& canvas, const OrthexState& state) override;

 private:
  NetPlacement net() const;
  void IntensityLabels(Canvas& c);
  void StepNumbers(Canvas& c, const OrthexState& state);
  void Net(Canvas& c);
  void Steps(Canvas& c);
  void JoiningLines(Canvas& c);
  void Fit(Canvas& c, const OrthexState& state);
  void TraceCircle(Canvas& c, qx::Direction pole, float elevation, float step, int down,
                   int up);
  void Intensities(Canvas& c, const OrthexState& state);

  ScreenScaleRecord screen_;
  int projection_ = 2;
  std::vector<qx::Direction> directions_;
  std::vector<float> step_values_;
  std::vector<float> intensities_;
  float largest_intensity_ = 0;
  float largest_step_value_ = 0.4f;
  WorldPoint home_;
  Viewport viewport_;
  std::vector<WorldPoint> points_;  // on the net
};

}  // namespace orthex
