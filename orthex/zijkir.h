// ZIJKIR: the interactive Zijderveld view, the horizontal projection and one
// vertical projection of the sample's demagnetization path on one set of
// axes, with the fitted line drawn through both.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "orthex/ecran.h"
#include "orthex/kirsub.h"
#include "lib/qxutils.h"
#include "orthex/state.h"
#include "lib/steptable.h"
#include "orthex/viewcore.h"

namespace orthex {

// The view, from the option loop or from the stereographic view.
void ZijderveldView(qx::Console& text, OrthexState& state);

// The pieces of the picture, computed without a screen.

// The part of the screen that the fitted lines may cross.
struct PlotFrame {
  float left = 0, right = 0, top = 0, bottom = 0;
};
PlotFrame FrameOf(const ScreenScaleRecord& scale);

// The data limits of both axes, widened from 0 so that the origin is
// always inside, and the range that fills the plot height.
struct ZijderveldExtent {
  float h_min = 0, h_max = 0, v_min = 0, v_max = 0;
  float h_range = 0, v_range = 0;
  float fitted_range = 0;
};
ZijderveldExtent ExtentOf(std::span<const qx::Vec3> components, int projection,
                          const ScreenScaleRecord& scale);

// The origin of the home state: the lowest data 3 world units above the
// bottom, the rightmost 1 unit from the right edge. An axis without extent
// (a zero range) counts as data at the origin.
WorldPoint HomeOrigin(const ZijderveldExtent& extent, float zoom, const ScreenScaleRecord& scale);

// Where the picture stands: the origin and world units per A m^2.
struct Placement {
  WorldPoint origin;
  float scale = 0;
};
// scale = screen height x zoom / fitted range; 0 when all the data sit at the origin.
float PlotScale(const ZijderveldExtent& extent, float zoom, const ScreenScaleRecord& scale);

// A step's point in the horizontal projection (east, north) and in the
// vertical one: (up, north) for projection 0, (east, up) for projection 1.
struct ZijderveldPoint {
  WorldPoint horizontal, vertical;
};
ZijderveldPoint PlacePoint(qx::Vec3 components, const Placement& p, int projection);

// The line x - through.x = m (y - through.y) from the right edge of the
// frame to the left, cut where it leaves through the top or the bottom;
// nothing when it misses the frame.
std::optional<WorldSegment> ClipToFrame(const PlotFrame& frame, WorldPoint through, float m);

// The fitted line of direction d through the centre of mass, in both
// projections. Declinations of whole multiples of 90 are drawn as 0.001
// degree more, inclination 0 as 0.001 and +-90 as +-89.991, so that every
// slope is finite.
struct FittedLines {
  std::optional<WorldSegment> horizontal, vertical;
};
FittedLines FittedLine(qx::Direction d, qx::Vec3 centre, const Placement& p, int projection,
                       const PlotFrame& frame);

// The perpendicular distances (mA/m, truncated to 0.001) of the fitted
// steps from the fitted line, in core coordinates, their RMS, and the
// distance of the origin from the line.
struct LineDistances {
  std::vector<float> steps;  // steps fit.first to fit.last
  float rms = 0, origin = 0;
};
LineDistances DistancesFromLine(const qx::StepTable& table, const FitState& fit);

// The view's state between its commands.
class Zijderveld final : public View {
 public:
  const ViewTraits& traits() const override;
  std::int16_t& projection(OrthexState& state) const override {
    return state.zijderveld_projection;
  }
  void Prepare(const OrthexState& state, const ScreenScaleRecord& scale) override;
  void Home() override;
  Viewport& viewport() override { return viewport_; }
  void Draw(Canvas& canvas, const OrthexState& state) override;
  void Command(char key, Canvas& canvas, const OrthexState& state) override;

 private:
  void AxisLabels(Canvas& c);
  void Legend(Canvas& c);
  void StepNumbers(Canvas& c, const OrthexState& state);
  void Line(Canvas& c, const OrthexState& state);
  void Axes(Canvas& c);
  void Data(Canvas& c, const OrthexState& state);
  void Distances(Canvas& c, const OrthexState& state);
  Placement placement() const { return {{viewport_.x(), viewport_.y()}, scale_}; }

  ScreenScaleRecord screen_;
  int projection_ = 0;
  std::vector<qx::Vec3> components_;
  ZijderveldExtent extent_;
  Viewport viewport_;
  float scale_ = 0;
  std::vector<ZijderveldPoint> points_;
};

}  // namespace orthex
