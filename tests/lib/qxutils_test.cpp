#include "lib/qxutils.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace qx {
namespace {

void ExpectNear(Vec3 got, Vec3 want, float tol = 1e-5f) {
  EXPECT_NEAR(got.x, want.x, tol);
  EXPECT_NEAR(got.y, want.y, tol);
  EXPECT_NEAR(got.z, want.z, tol);
}

TEST(ToPolar, AxesAndQuadrants) {
  struct Case { Vec3 v; float dec, inc; };
  const Case cases[] = {
      {{0, 0, 0}, 0, 0},     {{0, 0, -5}, 0, -90}, {{0, 0, 3}, 0, 90},
      {{0, -1, 0}, 270, 0},  {{0, 1, 0}, 90, 0},   {{-1, 0, 0}, 180, 0},
      {{1, -1, 0}, 315, 0},  {{1, 0, 0}, 0, 0},    {{-1, -1, 0}, 225, 0},
      {{1, 1, 1.41421356f}, 45, 45},
  };
  for (const Case& c : cases) {
    const Direction d = ToPolar(c.v);
    EXPECT_NEAR(d.dec, c.dec, 1e-4) << c.v.x << " " << c.v.y << " " << c.v.z;
    EXPECT_NEAR(d.inc, c.inc, 1e-4) << c.v.x << " " << c.v.y << " " << c.v.z;
  }
  EXPECT_EQ(ToPolarR({0, 0, 0}).r, 0);
  EXPECT_FLOAT_EQ(ToPolarR({3, 0, -4}).r, 5);
}

// Squares of components below about 1E-19 or above 1.8E19 leave the
// range of a single; the direction and the length are still there.
TEST(ToPolar, TinyAndHugeVectorsKeepTheirDirectionAndLength) {
  struct Case { Vec3 v; float dec, inc, r; };
  const Case cases[] = {
      {{0, 1e-30f, 0}, 90, 0, 1e-30f},          {{1e-30f, 0, 1e-30f}, 0, 45, 1.4142136e-30f},
      {{-1e-25f, 0, 0}, 180, 0, 1e-25f},        {{0, -3e-45f, 0}, 270, 0, 2.8e-45f},
      {{2e19f, 2e19f, 0}, 45, 0, 2.8284271e19f}, {{1e20f, 0, 1e20f}, 0, 45, 1.4142136e20f},
      {{3e38f, 0, -3e38f}, 0, -45, std::numeric_limits<float>::infinity()},
  };
  for (const Case& c : cases) {
    const PolarR p = ToPolarR(c.v);
    EXPECT_NEAR(p.dec, c.dec, 1e-4) << c.v.x << " " << c.v.y << " " << c.v.z;
    EXPECT_NEAR(p.inc, c.inc, 1e-4) << c.v.x << " " << c.v.y << " " << c.v.z;
    EXPECT_FLOAT_EQ(p.r, c.r) << c.v.x << " " << c.v.y << " " << c.v.z;
    EXPECT_FLOAT_EQ(Length(c.v), c.r);
  }
}

TEST(ToCartesian, RoundTripsThroughToPolar) {
  ExpectNear(ToCartesian(0, 90, 2), {0, 0, 2});
  for (float dec : {0.0f, 10.0f, 135.0f, 270.0f, 359.0f})
    for (float inc : {-89.0f, -30.0f, 0.0f, 45.0f, 89.0f}) {
      const PolarR p = ToPolarR(ToCartesian(dec, inc, 3));
      EXPECT_NEAR(p.dec, dec, 2e-3) << dec << " " << inc;
      EXPECT_NEAR(p.inc, inc, 2e-3) << dec << " " << inc;
      EXPECT_NEAR(p.r, 3, 1e-5);
    }
}

TEST(EulerRotate, IdentityAndOrientationTransforms) {
  const Vec3 v{0.3f, -0.5f, 0.8f};
  ExpectNear(EulerRotate(v, 0, 0, 0), v);
  ExpectNear(CoreToGeographic(v, 0, 0), v);
  for (float strike : {0.0f, 37.0f, 200.0f}) ExpectNear(GeographicToStratigraphic(v, strike, 0), v);
  // A core with azimuth 90: its x axis points east.
  ExpectNear(CoreToGeographic({1, 0, 0}, 90, 0), {0, 1, 0});
  // Beds striking north and dipping 30 east: a vector lying down the dip
  // becomes horizontal once the beds are restored.
  const Vec3 down_dip = ToCartesian(90, 30, 1);
  const Direction restored = ToPolar(GeographicToStratigraphic(down_dip, 0, 30));
  EXPECT_NEAR(restored.inc, 0, 1e-4);
  EXPECT_NEAR(restored.dec, 90, 1e-3);
}

TEST(ArcSinArcCos, ClampAndConvertWithTheCallersFactor) {
  const float pi = 4 * std::atan(1.0f);
  const DegreeFactor factors[] = {57.29583f, 57.295826f, 180 / pi, {180, pi}};
  struct Case { float x, arcsin; };
  const Case cases[] = {{1, 90}, {1.5f, 90}, {-1, -90}, {-7, -90}, {0, 0}, {0.5f, 30}, {-0.5f, -30}};
  for (const DegreeFactor& f : factors)
    for (const Case& c : cases) {
      EXPECT_NEAR(ArcSin(c.x, f), c.arcsin, 1e-4) << c.x;
      EXPECT_NEAR(ArcCos(c.x, f), 90 - c.arcsin, 1e-4) << c.x;
    }
  // The limits are exact, whatever the factor.
  EXPECT_EQ(ArcCos(1, 57.29583f), 0);
  EXPECT_EQ(ArcCos(-1, 57.29583f), 180);
  EXPECT_TRUE(std::isnan(ArcCos(std::nanf(""), 57.29583f)));
}

TEST(ArcSinArcCos, OneHundredEightyOverPiRoundsAsItIsWritten) {
  // t * 180 / pi and t * (180 / pi) part in the last bit at 0.1: the
  // orientation routines divide by their pi, the calculations multiply by
  // the quotient, and each keeps its own digits.
  const float pi = 4 * std::atan(1.0f);
  EXPECT_EQ(ArcCos(0.1f, {180, pi}), 0x1.510b16p+6f);
  EXPECT_EQ(ArcCos(0.1f, 180 / pi), 0x1.510b18p+6f);
}

TEST(RatioAndLength, ZeroDenominatorGivesZero) {
  EXPECT_EQ(Ratio(3, 0), 0);
  EXPECT_EQ(Ratio(0, 0), 0);
  EXPECT_FLOAT_EQ(Ratio(3, -4), -0.75f);
  EXPECT_FLOAT_EQ(Length({3, -4, 12}), 13);
  EXPECT_EQ(Length({}), 0);
}

}  // namespace
}  // namespace qx
