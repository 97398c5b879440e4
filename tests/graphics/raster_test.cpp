#include "platform/graphics/raster.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "tests/support/pixels.h"

namespace qx {
namespace {

class RasterTest : public ::testing::Test {
 protected:
  Framebuffer frame{ScreenMode::kEga};
  Raster raster{frame};
};

TEST_F(RasterTest, DottedLineSetsEveryOtherPixel) {
  raster.Line(10, 20, 109, 20, kDotted);
  for (int x = 11; x <= 109; ++x)
    EXPECT_NE(frame.At(x, 20) != 0, frame.At(x - 1, 20) != 0) << "x = " << x;
  EXPECT_EQ(test::InkOf(frame).count, 50);
}

TEST_F(RasterTest, DottedPatternRunsOnFromOneLineToTheNext) {
  // 0x5555 starts with a clear bit; a line of 5 pixels ends on a clear bit,
  // so the next line goes on with a set one.
  raster.Line(0, 0, 4, 0, kDotted);
  raster.Line(5, 0, 9, 0, kDotted);
  for (int x = 0; x < 10; ++x) EXPECT_EQ(frame.At(x, 0) != 0, x % 2 == 1) << "x = " << x;
}

TEST_F(RasterTest, AClearedScreenStartsThePatternAfresh) {
  // A picture drawn again after clearing comes out the same.
  raster.Line(10, 20, 14, 20, kDotted);
  const bool first_set = frame.At(10, 20) != 0;
  raster.Clear();
  raster.Line(10, 20, 14, 20, kDotted);
  EXPECT_EQ(frame.At(10, 20) != 0, first_set);
  raster.Clear();
  raster.Line(0, 0, 2, 0, kDotted);  // three pixels: the pattern moves on
  raster.Clear();
  raster.Line(10, 20, 14, 20, kDotted);
  EXPECT_EQ(frame.At(10, 20) != 0, first_set);
}

TEST_F(RasterTest, FilledBoxFillsExactlyItsRectangle) {
  raster.SetColour(4);
  raster.FilledBox(30.4f, 50, 20, 40.6f);  // corners in any order, rounded
  const test::Ink ink = test::InkOf(frame);
  EXPECT_EQ(ink.left, 20);
  EXPECT_EQ(ink.right, 30);
  EXPECT_EQ(ink.top, 41);
  EXPECT_EQ(ink.bottom, 50);
  EXPECT_EQ(ink.count, 11 * 10);
  EXPECT_EQ(frame.At(25, 45), 4);
}

TEST_F(RasterTest, BoxIsOnlyItsOutline) {
  raster.Box(20, 40, 30, 50);
  const test::Ink ink = test::InkOf(frame);
  EXPECT_EQ(ink.width(), 10);
  EXPECT_EQ(ink.height(), 10);
  EXPECT_EQ(ink.count, 40);
  EXPECT_EQ(frame.At(25, 45), 0);
}

struct CircleCase {
  float radius, aspect;
  int width, height;  // from the first pixel to the last
};

class CircleTest : public RasterTest, public ::testing::WithParamInterface<CircleCase> {};

TEST_P(CircleTest, ExtentFollowsRadiusAndAspect) {
  const CircleCase c = GetParam();
  raster.Circle(320, 175, c.radius, c.aspect);
  const test::Ink ink = test::InkOf(frame);
  EXPECT_EQ(ink.width(), c.width);
  EXPECT_EQ(ink.height(), c.height);
  EXPECT_EQ(ink.left + ink.right, 640);  // centred
  EXPECT_EQ(ink.top + ink.bottom, 350);
  EXPECT_EQ(frame.At(320, 175), 0);  // only the outline
}

INSTANTIATE_TEST_SUITE_P(Circles, CircleTest,
                         ::testing::Values(CircleCase{100, 1, 200, 200},
                                           CircleCase{100, 0.5f, 200, 100},  // r is horizontal
                                           CircleCase{100, 2, 100, 200},     // r is vertical
                                           CircleCase{135.1f, 0.74f, 270, 200}));

TEST_F(RasterTest, CircleHasNoGaps) {
  raster.Circle(320, 175, 120, 0.6f);
  // Each pixel of the outline touches another one.
  for (int y = 1; y < frame.height() - 1; ++y)
    for (int x = 1; x < frame.width() - 1; ++x) {
      if (frame.At(x, y) == 0) continue;
      int neighbours = 0;
      for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) neighbours += (dx || dy) && frame.At(x + dx, y + dy);
      EXPECT_GE(neighbours, 2) << x << "," << y;
    }
}

TEST_F(RasterTest, DrawingIsCutAtTheEdge) {
  raster.Line(-1000, 100, 2000, 100);
  raster.Circle(0, 0, 50);
  raster.FilledBox(600, 300, 700, 400);
  raster.Line(-1e30f, -1e30f, 1e30f, 1e30f);
  const test::Ink ink = test::InkOf(frame);
  EXPECT_EQ(ink.left, 0);
  EXPECT_EQ(ink.right, 639);
  EXPECT_EQ(ink.top, 0);
  EXPECT_EQ(ink.bottom, 349);
  for (int x = 0; x < 640; ++x) EXPECT_NE(frame.At(x, 100), 0);
}

TEST_F(RasterTest, PointsThatAreNotNumbersDrawNothing) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  raster.Line(nan, 0, 10, 10);
  raster.Line(0, 0, inf, 10);
  raster.Circle(100, 100, inf);
  raster.FilledBox(0, 0, nan, 5);
  raster.Point(nan, nan);
  EXPECT_EQ(test::InkOf(frame).count, 0);
}

TEST_F(RasterTest, LastPointIsTheEndOfALineOrTheCentreOfACircle) {
  EXPECT_FLOAT_EQ(raster.last_point().x, 320);
  EXPECT_FLOAT_EQ(raster.last_point().y, 175);
  raster.Line(1, 2, 30.25f, 40.75f);
  EXPECT_FLOAT_EQ(raster.last_point().x, 30.25f);  // kept fractional
  EXPECT_FLOAT_EQ(raster.last_point().y, 40.75f);
  raster.LineTo(50, 40.75f);
  EXPECT_NE(frame.At(40, 41), 0);
  raster.Circle(200.5f, 100, 10);
  EXPECT_FLOAT_EQ(raster.last_point().x, 200.5f);
  raster.Clear();
  EXPECT_EQ(test::InkOf(frame).count, 0);
  EXPECT_FLOAT_EQ(raster.last_point().x, 320);
}

TEST(RasterModes, TwoColourModeDrawsEveryColourButBlackAsForeground) {
  Framebuffer frame(ScreenMode::kCga);
  Raster raster(frame);
  EXPECT_EQ(frame.height(), 200);
  raster.SetColour(14);
  raster.Point(5, 5);
  raster.SetColour(0);
  raster.Point(6, 5);
  EXPECT_EQ(frame.At(5, 5), 1);
  EXPECT_EQ(frame.At(6, 5), 0);
  EXPECT_EQ(frame.Argb(1), 0xFFFFFFFFu);
}

}  // namespace
}  // namespace qx
