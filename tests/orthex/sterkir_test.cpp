// The stereographic view: the pieces of its picture, and the view itself on
// a screen driven by the test.
#include "orthex/sterkir.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "platform/graphics/framebuffer.h"
#include "tests/support/pixels.h"
#include "lib/projection.h"
#include "platform/streamconsole.h"
#include "tests/orthex/view_support.h"

namespace orthex {
namespace {

float Distance(WorldPoint a, WorldPoint b) { return std::hypot(a.x - b.x, a.y - b.y); }

TEST(StereographNet, InclinationThirtyByProjection) {
  for (int projection : {qx::projection::kEqualArea, qx::projection::kEqualAngle}) {
    const NetPlacement net{{10, 6}, 5, projection};
    const float want = projection == qx::projection::kEqualArea ? 0.707f : 0.577f;
    for (float dec : {0.0f, 90.0f, 200.0f}) {
      EXPECT_NEAR(Distance(NetPoint({dec, 30}, net), net.centre), want * 5, 0.005f);
      EXPECT_NEAR(Distance(NetPoint({dec, -30}, net), net.centre), want * 5, 0.005f);
    }
    EXPECT_NEAR(Distance(NetPoint({123, 90}, net), net.centre), 0, 1e-4);
    EXPECT_NEAR(Distance(NetPoint({123, 0}, net), net.centre), 5, 1e-4);
  }
  // North up, east to the right.
  const NetPlacement net{{10, 6}, 5, 2};
  EXPECT_NEAR(NetPoint({0, 0}, net).y, 1, 1e-4);
  EXPECT_NEAR(NetPoint({90, 0}, net).x, 15, 1e-4);
}

TEST(StereographNet, CrossingDeclinationLiesBetweenOnTheShorterArc) {
  const struct {
    qx::Direction a, b;
    float want;  // modulo 360
  } cases[] = {
      {{60, 30}, {120, -30}, 90},   {{120, -30}, {60, 30}, 90},
      {{350, 20}, {10, -20}, 0},    {{10, -20}, {350, 20}, 0},
      {{200, 10}, {220, -10}, 210}, {{90, -45}, {90, 45}, 90},
  };
  for (const auto& c : cases) {
    const float got = std::fmod(CrossingDeclination(c.a, c.b), 360.0f);
    EXPECT_NEAR(std::fmod(got - c.want + 540, 360.0f) - 180, 0, 0.01f)
        << c.a.dec << " " << c.b.dec;
  }
}

TEST(StereographNet, CirclePointsLieAtTheirDistanceFromThePole) {
  const qx::Direction pole{40, 25};
  const qx::Vec3 p = qx::ToCartesian(pole.dec, pole.inc, 1);
  for (float elevation : {0.0f, 30.0f, 85.0f})
    for (float a = 0; a < 360; a += 45) {
      const qx::Direction d = CirclePoint(pole, elevation, a);
      const qx::Vec3 q = qx::ToCartesian(d.dec, d.inc, 1);
      const float angle = std::acos(std::clamp(qx::Dot(p, q), -1.0f, 1.0f)) * qx::kDegreesPerRadian;
      EXPECT_NEAR(angle, 90 - elevation, 0.01f) << elevation << " " << a;
    }
}

TEST(StereographIntensity, StepValuesBelowTheLeastArePlottedAgainstIt) {
  qx::StepTable t = test::TableOf({{1, 0, 0}, {1, 0, 0}});
  t[1].name = "    ";
  t[2].name = "0.2 ";
  EXPECT_FLOAT_EQ(LargestStepValue(t), 0.4f);
  t[2].name = "T480";
  EXPECT_FLOAT_EQ(LargestStepValue(t), 480);
  const IntensityPlot plot = IntensityPlotOf(ScreenScale('E'));
  const WorldPoint half = IntensityPoint(0.2f, 1, 0.4f, 2, plot);
  EXPECT_FLOAT_EQ(half.x, plot.origin.x + plot.width / 2);
  EXPECT_FLOAT_EQ(half.y, plot.origin.y - plot.height / 2);
  // No intensity at all: on the axis.
  EXPECT_FLOAT_EQ(IntensityPoint(0.2f, 0, 0.4f, 0, plot).y, plot.origin.y);
}

// The view on a screen that the test drives, with the pictures it showed.
struct StereoOnScreen : test::ViewHarness {
  StereoOnScreen(std::initializer_list<std::string> keys, qx::StepTable table)
      : ViewHarness(std::make_unique<test::TestScreen>(keys), std::move(table), "STEREO") {
    screen->on_wait = [this](test::TestScreen& s) { pictures.push_back(s.framebuffer()); };
  }
  void Run() { StereographView(text, state); }

  std::vector<qx::Framebuffer> pictures;
};

qx::Vec3 Towards(float dec, float inc) { return qx::ToCartesian(dec, inc, 1e-7f); }

TEST(StereographView, StepsAcrossTheHorizontalJoinThroughThePrimitiveSolidThenDotted) {
  // Lower hemisphere at 60 degrees, then upper at 120: the path crosses the
  // primitive circle at 90, east of the centre.
  StereoOnScreen v({"L", "Q"}, test::LoadedTable({Towards(60, 30), Towards(120, -30)}));
  v.Run();
  ASSERT_EQ(v.pictures.size(), 2u);
  const qx::Framebuffer& with = v.pictures[0];
  const qx::Framebuffer& without = v.pictures[1];
  const ScreenScaleRecord s = ScreenScale('E');
  const float cy = (1.0f + 5) / s.pixel_height;  // the net's centre row
  const float cx = (s.screen_width - 0.3f - 5) / s.pixel_width;
  // The pixels of the joining lines, above and below the centre's row: in
  // the lower-hemisphere colour 10 or in any other.
  int above_down = 0, above_other = 0, below_up = 0, below_other = 0;
  for (int y = 0; y < with.height(); ++y)
    for (int x = static_cast<int>(cx); x < with.width(); ++x) {
      if (with.At(x, y) == without.At(x, y)) continue;
      const int colour = with.At(x, y);
      if (y < cy - 1) ++(colour == 10 ? above_down : above_other);
      if (y > cy + 1) ++(colour == 11 ? below_up : below_other);
    }
  // From the lower-hemisphere step above the centre to the primitive: solid
  // in colour 10; from there to the upper-hemisphere step: dotted in 11.
  EXPECT_GT(above_down, 40);
  EXPECT_EQ(above_other, 0);
  EXPECT_GT(below_up, 20);
  EXPECT_EQ(below_other, 0);
  EXPECT_LT(below_up, above_down * 0.7);
  // The lines end at the primitive circle: nothing drawn east of it.
  const float east = (s.screen_width - 0.3f) / s.pixel_width;
  for (int y = 0; y < with.height(); ++y)
    for (int x = static_cast<int>(east) + 2; x < with.width(); ++x)
      EXPECT_EQ(with.At(x, y), without.At(x, y));
}

TEST(StereographView, KeyDuringTheDrawingEndsItAndIsTheNextCommand) {
  OrthexState state;
  state.screen_type = "E";
  auto screen = std::make_unique<test::TestScreen>(std::initializer_list<std::string>{}, "z", 20);
  test::TestScreen& s = *screen;
  state.graphics = std::move(screen);
  state.table = test::LoadedTable({Towards(10, 40), Towards(200, -45), Towards(15, 50)});
  std::istringstream in;
  std::ostringstream out;
  qx::StreamConsole text{in, out};
  StereographView(text, state);
  EXPECT_TRUE(state.switch_view);  // the key's command ran
  EXPECT_FALSE(test::Has(s.printed, "Option [? for HELP]:"));
  EXPECT_GT(qx::test::InkOf(s.framebuffer()).count, 0);
}

TEST(StereographView, FisherMeanDrawsItsAlpha95Circle) {
  StereoOnScreen v({"F", "\r", "\r", "Q"},
                   test::LoadedTable({Towards(10, 40), Towards(20, 45), Towards(15, 50)}));
  v.Run();
  EXPECT_EQ(v.state.fit.code, fitcode::kFisher);
  EXPECT_GT(v.state.fit.alpha95, 0);
  EXPECT_FLOAT_EQ(v.state.fit.error, v.state.fit.alpha95);
}

// The net after a fit brought from the other view (a switch keeps it).
qx::Framebuffer NetWithFit(std::string_view code) {
  StereoOnScreen v({"Q"}, test::LoadedTable({Towards(10, 40), Towards(20, 45)}));
  v.state.switch_view = true;
  FitState& fit = v.state.fit;
  fit.code = std::string(code);
  fit.direction_selected = true;
  fit.direction[3] = {0, 60};
  fit.error = 5;
  fit.angular_height = 20;
  v.Run();
  EXPECT_EQ(v.pictures.size(), 1u);
  return v.pictures.at(0);
}

TEST(StereographView, SmallCircleFitDrawsItsGreatCircleAndTheSmallCircle) {
  const qx::Framebuffer great = NetWithFit(fitcode::kPlane);
  const qx::Framebuffer small = NetWithFit(fitcode::kSmallCircle);
  const ScreenScaleRecord s = ScreenScale('E');
  // Inside the net's box: the fit block's text lies left of it.
  const int left = static_cast<int>((s.screen_width - 10.5f) / s.pixel_width);
  const int bottom = static_cast<int>(11.2f / s.pixel_height);
  int great_circle = 0, kept = 0, small_down = 0, small_up = 0;
  for (int y = 0; y <= bottom; ++y)
    for (int x = left; x < small.width(); ++x) {
      const int g = great.At(x, y), c = small.At(x, y);
      EXPECT_FALSE(g == 4 || g == 5) << x << " " << y;
      if (g == 2 || g == 9) {
        ++great_circle;
        if (c == 2 || c == 9 || c == 4 || c == 5) ++kept;
      }
      small_down += c == 4;
      small_up += c == 5;
    }
  EXPECT_GT(great_circle, 100);
  EXPECT_EQ(kept, great_circle);
  // The circle 70 degrees from a pole at 60 reaches the upper hemisphere.
  EXPECT_GT(small_down, 50);
  EXPECT_GT(small_up, 10);
}

TEST(StereographView, EveryMagnitudeZeroDrawsAPicture) {
  qx::StepTable t = test::LoadedTable({Towards(10, 40), Towards(20, 45)});
  for (int i = 1; i <= t.count; ++i) t[i].mag = 0;
  StereoOnScreen v({"Q"}, t);
  EXPECT_NO_THROW(v.Run());
  EXPECT_EQ(test::Count(v.screen->printed, "Option [? for HELP]:"), 1u);
}

}  // namespace
}  // namespace orthex
