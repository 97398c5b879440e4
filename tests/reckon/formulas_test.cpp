// The calculations of reckon against known values, round trips between the
// forward and backward formulas, and the failures they must report.
#include <gtest/gtest.h>

#include <cmath>

#include "reckon/angles.h"
#include "reckon/conversions.h"
#include "reckon/directions.h"
#include "lib/runtimeerror.h"
#include "reckon/fisher.h"
#include "reckon/poles.h"
#include "tests/support/scripted.h"
#include "reckon/tectonics.h"

namespace reckon {
namespace {

// Angles compared on the circle: 359.99 is next to 0.
float AngleGap(float a, float b) {
  // The remainder drops whole turns and the smaller of d and 360 - d takes the shorter way round:
  // 350 against 10 gives d = 340 and a gap of 20.
  const float d = std::fmod(std::fabs(a - b), 360.0f);
  return std::fmin(d, 360 - d);
}

// The plain arc sine of 1.5 or -2 is not a number. Rounding can push a computed sine just past 1,
// so the clamp has to give the end of the range, 90 or -90, and raise nothing.
TEST(ArcSinArcCos, ClampOutsideTheUnitRange) {
  EXPECT_FLOAT_EQ(ArcSin(1), 90);
  EXPECT_FLOAT_EQ(ArcSin(1.5f), 90);
  EXPECT_FLOAT_EQ(ArcSin(-2), -90);
  EXPECT_NEAR(ArcSin(0.5f), 30, 1e-4);
  EXPECT_NEAR(ArcCos(0.5f), 60, 1e-4);
  EXPECT_FLOAT_EQ(ArcCos(-1), 180);
}

// No binary float holds pi / 2 exactly, so the library's tangent there is a huge finite number and
// not an error. Tangent has to recognise the odd multiples of 90 itself; -270 is the same angle as
// 90, one turn back.
TEST(Tangent, OfNinetyDegreesIsADivisionByZero) {
  EXPECT_EQ(qx::test::ErrorNumberOf([] { Tangent(Radians(90)); }), qx::err::kDivisionByZero);
  EXPECT_EQ(qx::test::ErrorNumberOf([] { Tangent(Radians(-270)); }), qx::err::kDivisionByZero);
  EXPECT_NEAR(Tangent(Radians(45)), 1, 1e-6);
}

// Here tan I = 0 puts the site on the ancient equator, 90 degrees from its pole, and due north
// leads to the geographic pole. The longitude is left out of the checks because at latitude 90 it
// has no meaning.
TEST(PoleFromDirection, EquatorialSiteWithHorizontalNorthDirection) {
  const PoleResult p = PoleFromDirection(0, 0, {0, 0}, 5);
  EXPECT_NEAR(p.paleolatitude, 0, 1e-4);
  EXPECT_NEAR(p.pole_lat, 90, 1e-4);
  EXPECT_NEAR(p.dp, 2.5, 1e-4);  // 5 (1 + 3 cos^2 90) / 2
  EXPECT_NEAR(p.dm, 5, 1e-4);
}

TEST(PoleFromDirection, ReportsWhatHasNoPole) {
  // tan 90 for a vertical direction; a square root of a negative product for
  // an inclination beyond 90.
  EXPECT_EQ(qx::test::ErrorNumberOf([] { PoleFromDirection(45, 10, {20, 90}, 5); }),
            qx::err::kDivisionByZero);
  // The cosine of 120 degrees is -0.5, which turns the sign of dm, and B95 is the root of dp times
  // dm. The tangent is finite here, so the failure must come from the root and carry another
  // number than the vertical direction's.
  EXPECT_EQ(qx::test::ErrorNumberOf([] { PoleFromDirection(45, 10, {20, 120}, 5); }),
            qx::err::kIllegalFunctionCall);
}

// With the pole at latitude 90 the paleolatitude is the site's own latitude. A site at latitude 90
// has no north to measure from, so the declination must be exactly 0 there; the pole at latitude
// 80 lies 10 degrees away, hence paleolatitude 90 - 10 = 80.
TEST(DirectionFromPole, DipoleFieldAndSitesOnTheAxis) {
  const SiteDirection at30 = DirectionFromPole(30, 40, 90, 0);
  EXPECT_NEAR(at30.direction.dec, 0, 1e-3);
  EXPECT_NEAR(at30.direction.inc, 49.1066, 1e-3);  // tan I = 2 tan 30
  const SiteDirection at_pole = DirectionFromPole(90, 0, 80, 30);
  EXPECT_EQ(at_pole.direction.dec, 0);
  EXPECT_NEAR(at_pole.paleolatitude, 80, 1e-3);
}

// Site and direction; the pole of P must lead D back to the direction and S
// back to the site (one of its two solutions).
struct RoundTrip {
  // Degrees, filled by position in the cases below: RoundTrip{45, 10, 20, 60} is latitude 45,
  // longitude 10, declination 20, inclination 60.
  float site_lat, site_lon, dec, inc;
};

class PoleRoundTrip : public ::testing::TestWithParam<RoundTrip> {};

TEST_P(PoleRoundTrip, DirectionAndSiteComeBack) {
  const RoundTrip t = GetParam();
  const PoleResult p = PoleFromDirection(t.site_lat, t.site_lon, {t.dec, t.inc}, 5);
  const SiteDirection d = DirectionFromPole(t.site_lat, t.site_lon, p.pole_lat, p.pole_lon);
  EXPECT_LT(AngleGap(d.direction.dec, t.dec), 0.01);
  EXPECT_NEAR(d.direction.inc, t.inc, 0.01);
  const SitePair s = SiteFromDirectionAndPole({t.dec, t.inc}, p.pole_lat, p.pole_lon);
  // Latitude and longitude must match within the same solution; a latitude from one and a
  // longitude from the other would not be the site. Either place in the pair is accepted.
  const bool first = std::fabs(s.lat1 - t.site_lat) < 0.01 && AngleGap(s.lon1, t.site_lon) < 0.01;
  const bool second =
      std::fabs(s.lat2 - t.site_lat) < 0.01 && AngleGap(s.lon2, t.site_lon) < 0.01;
  EXPECT_TRUE(first || second) << s.lat1 << " " << s.lon1 << " / " << s.lat2 << " " << s.lon2;
}

// The cases cover both hemispheres, downward and upward inclinations, a longitude close to the 360
// seam and a steep direction.
INSTANTIATE_TEST_SUITE_P(Sites, PoleRoundTrip,
                         ::testing::Values(RoundTrip{45, 10, 20, 60},
                                           RoundTrip{-30, 200, 170, -45},
                                           RoundTrip{10, 350, 300, 20},
                                           RoundTrip{60, 90, 5, 75}));

// An N of 0 means that no sample count is given and the precision comes from the angle alone. With
// N = 1 the estimate divides by N - 1 = 0, which must surface as an error and not as an infinite
// precision.
TEST(Precision, FromTheAngleAloneOrWithN) {
  EXPECT_NEAR(Precision(5, 0), 936.36, 0.01);  // (153 / 5)^2
  EXPECT_EQ(qx::test::ErrorNumberOf([] { Precision(5, 1); }), qx::err::kDivisionByZero);
}

// An a95 of 0.01 makes sigma about 0.005 degrees, so the bias correction has nothing to remove.
// The tolerance is wide for the equal positions: the float just below 1 already has an arc cosine
// of 0.02 degrees.
TEST(PoleAngle, SharpPositionsGiveTheGeometricAngle) {
  const float sharp = 0.01f;
  EXPECT_NEAR(PoleAngle({0, 0, sharp, 0}, {90, 0, sharp, 0}).angle, 90, 0.05);
  EXPECT_NEAR(PoleAngle({0, 0, sharp, 0}, {120, 0, sharp, 0}).angle, 120, 0.05);
  EXPECT_NEAR(PoleAngle({30, 40, sharp, 0}, {30, 40, sharp, 0}).angle, 0, 0.05);
}

TEST(PoleAngle, BiasCorrectionSettlesOnTheRootForAnglesNearSigma) {
  // a95 10 each: sigma = 5.296 degrees; an observed 7 degrees is where a
  // correction restarted from the observed angle each time swings between
  // two values. The true angle x solves
  // theta = x - tan x + sqrt(tan^2 x + sigma^2): 4.5826 degrees.
  const AngleResult a = PoleAngle({0, 0, 10, 0}, {7, 0, 10, 0});
  // Check of the root: x = 0.07998 rad, tan x = 0.08015 and sigma = 0.09243 rad give 0.07998 -
  // 0.08015 + 0.12235 = 0.12217 rad, which is 7 degrees.
  EXPECT_NEAR(a.angle, 4.5826, 0.05);
  // The uncertainty is 1.96 sigma = 10.38 and does not depend on the corrected angle, so it may
  // exceed the angle itself.
  EXPECT_NEAR(a.uncertainty, 1.96 * 5.29598, 0.01);
}

// For a95 = 120 the precision is (153 / 120)^2 = 1.6256 and sigma 63.6 degrees. The equation of
// the test above gives 63.6 already at x = 0, so an observed 5 has no root, and only the bounds
// can be required.
TEST(PoleAngle, StaysBetweenZeroAndTheObservedAngleForWildSigma) {
  for (float a95 : {20.0f, 60.0f, 120.0f}) {
    for (float theta : {5.0f, 30.0f, 60.0f, 89.0f}) {
      const AngleResult a = PoleAngle({0, 0, a95, 0}, {theta, 0, a95, 0});
      EXPECT_GE(a.angle, 0) << a95 << " " << theta;
      EXPECT_LE(a.angle, theta + 1e-3) << a95 << " " << theta;
    }
  }
}

// The site is given latitude first but a position longitude first: {150, 80, 5, 10} is longitude
// 150, latitude 80, a95 5 and N 10. Mixing the two orders still compiles.
TEST(TectonicMotions, EqualPolesShowNoMotion) {
  const TectonicResult t = TectonicMotions(45, 10, {150, 80, 5, 10}, {150, 80, 5, 10});
  EXPECT_NEAR(t.displacement.angle, 0, 0.05);
  EXPECT_NEAR(t.rotation.angle, 0, 0.05);
}

TEST(TectonicMotions, PoleTurnedAboutTheSite) {
  // Site on the equator; the terrane pole lies 10 degrees from the reference
  // pole, both 90 degrees from the site: a rotation without displacement.
  const TectonicResult t = TectonicMotions(0, 0, {0, 90, 5, 0}, {90, 80, 5, 0});
  EXPECT_NEAR(t.displacement.angle, 0, 0.05);
  EXPECT_NEAR(t.rotation.angle, 10, 0.01);
  // 112.2998 is 1.96 radians in degrees and 936.36 the precision for a95 5 without N, which makes
  // 5.19. The sine of the 90 degrees between site and pole is 1, so it does not enlarge the value.
  EXPECT_NEAR(t.rotation.uncertainty, 112.2998 * std::sqrt(2 / 936.36), 0.01);
}

// The rotation divides by the sine of the distance from site to pole, which is 0 at the pole and
// also at its antipode: latitude -80, longitude 150 + 180 = 330.
TEST(TectonicMotions, SiteOnAPoleHasNoRotation) {
  EXPECT_EQ(qx::test::ErrorNumberOf([] { TectonicMotions(80, 150, {150, 80, 5, 10}, {150, 70, 5, 10}); }),
            qx::err::kDivisionByZero);
  EXPECT_EQ(qx::test::ErrorNumberOf([] { TectonicMotions(-80, 330, {150, 80, 5, 10}, {150, 70, 5, 10}); }),
            qx::err::kDivisionByZero);
}

// One position with N = 1 is enough to fail, whatever the N of the other.
TEST(AngleBetween, OneSampleIsADivisionByZero) {
  EXPECT_EQ(qx::test::ErrorNumberOf([] { AngleBetween({0, 0, 5, 1}, {10, 0, 5, 10}); }),
            qx::err::kDivisionByZero);
}

// With x north, y east and z down, north cross east is down, and north cross down is -y, west,
// hence 270. The vertical normal's declination is not checked, as it has none.
TEST(NormalToDirections, PoleOfTheirPlane) {
  const qx::Direction n = NormalToDirections({0, 0}, {90, 0});
  EXPECT_NEAR(n.inc, 90, 1e-3);
  const qx::Direction m = NormalToDirections({0, 0}, {0, 90});
  EXPECT_NEAR(m.dec, 270, 1e-3);
  EXPECT_NEAR(m.inc, 0, 1e-3);
}

// {210, -40} is {30, 40} reversed, so both pairs span no plane. Rounding may leave a tiny cross
// product instead of zero, and that must be refused too.
TEST(NormalToDirections, ParallelDirectionsHaveNone) {
  EXPECT_EQ(qx::test::ErrorNumberOf([] { NormalToDirections({30, 40}, {30, 40}); }),
            qx::err::kDivisionByZero);
  EXPECT_EQ(qx::test::ErrorNumberOf([] { NormalToDirections({30, 40}, {210, -40}); }),
            qx::err::kDivisionByZero);
}

// At dip 0 every strike gives the same result, so the strike found afterwards is undetermined and
// only the dip is compared.
TEST(BeddingCorrection, FlatBedsLeaveTheDirection) {
  const qx::Direction s = BeddingCorrection({30, 40}, 50, 0);
  EXPECT_NEAR(s.dec, 30, 1e-3);
  EXPECT_NEAR(s.inc, 40, 1e-3);
  const Bedding b = FindBeddingCorrection({30, 40}, s);
  EXPECT_NEAR(b.dip, 0, 0.05);
}

class BeddingRoundTrip : public ::testing::TestWithParam<Bedding> {};

TEST_P(BeddingRoundTrip, FindBeddingRecoversStrikeAndDip) {
  // The direction {50, 30} is not horizontal and so never lies along a strike line. One that did
  // would come through the tilt unchanged and could not reveal the bed.
  const Bedding bed = GetParam();
  const qx::Direction g{50, 30};
  const Bedding found = FindBeddingCorrection(g, BeddingCorrection(g, bed.strike, bed.dip));
  EXPECT_NEAR(found.strike, bed.strike, 0.01);
  EXPECT_NEAR(found.dip, bed.dip, 0.01);
}

// The dip of 120 is an overturned bed, beyond the vertical, and must not come back as 60 with the
// strike reversed.
INSTANTIATE_TEST_SUITE_P(Beds, BeddingRoundTrip,
                         ::testing::Values(Bedding{30, 40}, Bedding{200, 15},
                                           Bedding{300, 120}, Bedding{90, 60}));

// The count is not rounded to whole samples.
TEST(SamplesFromKappa, KnownValueAndBadArguments) {
  EXPECT_NEAR(SamplesFromKappa(50, 5), 17.635, 0.005);
  EXPECT_EQ(qx::test::ErrorNumberOf([] { SamplesFromKappa(1, 5); }), qx::err::kDivisionByZero);
  EXPECT_EQ(qx::test::ErrorNumberOf([] { SamplesFromKappa(0.2f, 180); }),
            qx::err::kIllegalFunctionCall);
}

// A pole at latitude 90 is a vertical axis: 10 + 40 = 50, and the inclination stays. A positive
// angle therefore increases the declination.
TEST(EulerPoleRotation, AboutTheVerticalTurnsTheDeclination) {
  const qx::Direction r = EulerPoleRotation({10, 30}, 90, 0, 40);
  EXPECT_NEAR(r.dec, 50, 1e-3);
  EXPECT_NEAR(r.inc, 30, 1e-3);
}

TEST(EulerPoleRotation, ThereAndBack) {
  const qx::Direction d{123, -35};
  const qx::Direction r = EulerPoleRotation(d, 20, 70, 33);
  const qx::Direction back = EulerPoleRotation(r, 20, 70, -33);
  EXPECT_NEAR(back.dec, d.dec, 1e-3);
  EXPECT_NEAR(back.inc, d.inc, 1e-3);
}

// The x component is 2 cos 40 cos 30 = 1.3268, the value the scenarios print.
TEST(Conversions, PolarAndCartesianRoundTrip) {
  const qx::Vec3 v = PolarToCartesian(30, 40, 2);
  const qx::PolarR p = CartesianToPolar(v);
  EXPECT_NEAR(p.dec, 30, 1e-4);
  EXPECT_NEAR(p.inc, 40, 1e-4);
  EXPECT_NEAR(p.r, 2, 1e-6);
}

// The infinity stands second, so a check of the first value alone would not pass. An error number
// of 0 means that nothing was raised.
TEST(RequireFinite, RefusesInfinityAndNotANumber) {
  EXPECT_EQ(qx::test::ErrorNumberOf([] { RequireFinite({1, INFINITY}); }), qx::err::kOverflow);
  EXPECT_EQ(qx::test::ErrorNumberOf([] { RequireFinite({NAN}); }), qx::err::kOverflow);
  EXPECT_EQ(qx::test::ErrorNumberOf([] { RequireFinite({1, 2}); }), 0);
}

}  // namespace
}  // namespace reckon
