/*
 * Checks the fits of lines, planes, small circles and Fisher means to a range of measured steps.
 * The console fits take scripted answers and write into a FitState, whose code is empty after a
 * cancelled range and whose direction and centre arrays are indexed 1 for core, 2 for geographic
 * and 3 for stratigraphic. ComputeFisher is also called directly on a range, with no console.
 * Expected values come from vectors built to a known answer, from worked numbers or from a
 * separate double-precision calculation. Steps count from 1, and a range includes both its ends.
 */
#include "orthex/kirsub.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <utility>

#include "lib/sampleio.h"
#include "tests/orthex/fit_fixture.h"

namespace orthex {
namespace {

using qx::Vec3;
using test::AngleBetween;
using test::Scripted;
using test::TableOf;

Vec3 Along(float dec, float inc, float m) { return qx::ToCartesian(dec, inc, m); }

TEST(ArcCosTest, ClampsAndConverts) {
  // Arguments outside -1 to 1 are taken as the nearer end, so 1.5 gives 0 and -7 gives 180 degrees
  // instead of NaN. The alpha95 formula relies on this for widely scattered directions.
  const struct {
    float x, degrees;
  } cases[] = {{1, 0}, {1.5f, 0}, {-1, 180}, {-7, 180}, {0, 90}, {0.5f, 60}, {-0.5f, 120}};
  for (const auto& c : cases) EXPECT_NEAR(ArcCos(c.x), c.degrees, 1e-4) << c.x;
}

TEST(ChooseStepRangeTest, AsksAgainUntilTheRangeHoldsTwoSteps) {
  // 9 is above the limit of 6 and is refused, then 3 is taken as the first step. 2 lies below that
  // 3 and is refused, then 5 is taken as the last.
  Scripted s("9\n3\n2\n5\n");
  std::int16_t first = 1, last = 6;
  EXPECT_TRUE(ChooseStepRange(s.console, first, last, 6));
  EXPECT_EQ(first, 3);
  EXPECT_EQ(last, 5);
  EXPECT_EQ(s.Output(),
            "First step [0 to exit] (default =  1 ) : 9\n"
            "Between 1 and  6 \n"
            "First step [0 to exit] (default =  1 ) : 3\n"  // never the refused 9
            "Last step [0 to exit] (default =  6 ) : 2\n"
            "Between  3  and  6 \n"
            "Last step [0 to exit] (default =  6 ) : 5\n");
}

TEST(ChooseStepRangeTest, ZeroCancelsAndKeepsTheRange) {
  // The second input accepts 2 as the first step and cancels at the last one. The caller's first
  // must still be 1 then, so neither value may be written back before both answers are in.
  for (const char* input : {"0\n", "2\n0\n"}) {
    Scripted s(input);
    std::int16_t first = 1, last = 6;
    EXPECT_FALSE(ChooseStepRange(s.console, first, last, 6)) << input;
    EXPECT_EQ(first, 1);
    EXPECT_EQ(last, 6);
  }
}

TEST(FitLineTest, TwoStepsGiveTheirDifferenceWithMadZero) {
  const auto steps = TableOf({{3e-6f, 2e-6f, 2e-6f}, {1e-6f, 1e-6f, 0}});
  // The empty line takes the default first step 1. A fresh FitState also has 1 as its last step,
  // so the 2 must be typed.
  Scripted s("\n2\n");
  FitState fit;
  FitLine(s.console, steps, fit);
  EXPECT_EQ(fit.code, "Dir Kir");
  EXPECT_EQ(fit.first, 1);
  EXPECT_EQ(fit.last, 2);
  // From the last step towards the first: (2, 1, 2) / 3.
  EXPECT_LT(AngleBetween(fit.direction[1], qx::ToPolar({2, 1, 2})), 1e-3);
  EXPECT_LT(fit.error, 0.05);  // single-precision sums: 0.0 in the file
  // The centre is the mean of the chosen steps: x is (3 + 1) / 2 = 2 and z is (2 + 0) / 2 = 1, in
  // units of 1e-6.
  EXPECT_NEAR(fit.centre[1].x, 2e-6f, 1e-12);
  EXPECT_NEAR(fit.centre[1].z, 1e-6f, 1e-12);
  EXPECT_EQ(s.Output(),
            "\nKirschvink Direction\n"
            "First step [0 to exit] (default =  1 ) : \n"
            "Last step [0 to exit] (default =  1 ) : 2\n");
}

TEST(FitLineTest, PointsFromTheLastStepTowardsTheFirst) {
  const Vec3 u = Along(200, -30, 1e-6f);
  // First minus last is 5u - 2u = 3u here, which points along u. For the growing table it is 2u -
  // 5u = -3u, so the same line comes out reversed, as (20, 30).
  const auto decaying = TableOf({u * 5, u * 4, u * 3, u * 2});
  const auto growing = TableOf({u * 2, u * 3, u * 4, u * 5});
  FitState a, b;
  Scripted sa("1\n4\n"), sb("1\n4\n");
  FitLine(sa.console, decaying, a);
  FitLine(sb.console, growing, b);
  EXPECT_LT(AngleBetween(a.direction[1], {200, -30}), 1e-3);
  EXPECT_LT(AngleBetween(b.direction[1], {20, 30}), 1e-3);
}

TEST(FitLineTest, CollinearStepsThroughTheOriginAgreeWithAndWithoutTheOrigin) {
  const Vec3 u = Along(123, 45, 1e-6f);
  const auto steps = TableOf({u * 9, u * 6, u * 4, u * 1});
  FitState free, origin;
  Scripted a("1\n4\n"), b("1\n4\n");
  FitLine(a.console, steps, free);
  FitLineOrigin(b.console, steps, origin);
  EXPECT_EQ(origin.code, "DirOKir");
  EXPECT_LT(AngleBetween(free.direction[1], origin.direction[1]), 1e-3);
  EXPECT_LT(AngleBetween(free.direction[1], {123, 45}), 1e-3);
  EXPECT_LT(free.error, 0.05);
  EXPECT_LT(origin.error, 0.05);
  // A fit forced through the origin has the origin as its centre, in core as in the other systems.
  EXPECT_EQ(origin.centre[1].x, 0);
  EXPECT_EQ(origin.centre[3].z, 0);
}

TEST(FitLineTest, ResultIsExpressedInTheThreeSystems) {
  qx::SampleHeader h;
  h.alpha = 10;  // with beta 0 the core direction turns by alpha
  h.strike = 90;
  // With a dip of 0 the bedding correction turns nothing, whatever the strike, so systems 2 and 3
  // must agree. Both show the core declination 30 + 10 = 40.
  h.dip = 0;
  const Vec3 u = Along(30, 45, 1e-6f);
  const auto steps = TableOf({u * 3, u * 2, u * 1}, h);
  Scripted s("1\n3\n");
  FitState fit;
  FitLine(s.console, steps, fit);
  EXPECT_LT(AngleBetween(fit.direction[1], {30, 45}), 1e-3);
  EXPECT_LT(AngleBetween(fit.direction[2], {40, 45}), 1e-3);
  EXPECT_LT(AngleBetween(fit.direction[3], {40, 45}), 1e-3);
  // The centre is rotated as well as the direction. It is the mean of 3u, 2u and u, that is 2u, so
  // it has the declination of u turned by alpha.
  EXPECT_NEAR(qx::ToPolar(fit.centre[2]).dec, 40, 1e-3);
}

TEST(FitLineTest, IdenticalVectorsAreADivisionByZeroAndChangeNothing) {
  // These components have no exact binary form, so rounding in the mean could leave tiny
  // differences that look like a direction. The fit must still report the division by zero.
  const Vec3 v{0.1e-6f, 0.7e-6f, 0.3e-6f};
  const auto steps = TableOf({v, v, v});
  FitState fit;
  fit.code = "DirFish";
  fit.direction[2] = {12, 34};
  Scripted s("1\n3\n");
  EXPECT_EQ(qx::test::ErrorNumberOf([&] { FitLine(s.console, steps, fit); }), qx::err::kDivisionByZero);
  // A failed fit keeps the earlier result whole: the code stays, and the accepted range 1 to 3 is
  // not stored either. A cancelled range differs, because it empties the code.
  EXPECT_EQ(fit.code, "DirFish");
  EXPECT_EQ(fit.first, 1);
  EXPECT_EQ(fit.last, 1);
  EXPECT_EQ(fit.direction[2].dec, 12);
}

TEST(FitLineTest, CancelledRangeLeavesTheCodeEmptyAndTheDirectionsUnchanged) {
  const auto steps = TableOf({{1e-6f, 0, 0}, {2e-6f, 1e-6f, 0}, {3e-6f, 0, 1e-6f}});
  FitState fit;
  fit.code = "Dir Kir";
  fit.direction[3] = {100, -20};
  fit.error = 4;
  // The first step 2 is accepted and the last one cancelled. Only the code is cleared, which is
  // the sign AfterFit reads as no result; the old direction, error and range stay.
  Scripted s("2\n0\n");
  FitLine(s.console, steps, fit);
  EXPECT_EQ(fit.code, "");
  EXPECT_EQ(fit.direction[3].dec, 100);
  EXPECT_EQ(fit.error, 4);
  EXPECT_EQ(fit.first, 1);
}

TEST(FitPlaneTest, HorizontalVectorsGiveAPoleDownInCore) {
  // Every z is 0, so the plane is horizontal and its pole vertical. The declination means nothing
  // there, which leaves the inclination of +90, down, to check.
  const auto steps =
      TableOf({{3e-6f, 0, 0}, {2e-6f, 2e-6f, 0}, {0, 1e-6f, 0}, {-1e-6f, 1e-6f, 0}});
  for (auto fit_plane : {FitPlane, FitPlaneUnit}) {
    Scripted s("1\n4\n");
    FitState fit;
    // Starts away from zero so that the check below shows the fit itself resetting the centre.
    fit.centre[1] = {1, 1, 1};
    fit_plane(s.console, steps, fit);
    EXPECT_NEAR(fit.direction[1].inc, 90, 1e-3);
    EXPECT_LT(fit.error, 0.05);
    EXPECT_EQ(fit.centre[1].x, 0);  // a plane passes through the origin
  }
}

TEST(FitPlaneTest, PoleOfATiltedPlanePointsDownWhicheverSideTheDataLie) {
  // Steps on the great circle with pole (dec, inc): the pole found is that
  // one or its opposite, whichever points down.
  const struct {
    float dec, inc, want_dec, want_inc;
  } cases[] = {{70, -35, 250, 35}, {250, 35, 250, 35}, {10, -80, 190, 80}, {300, 5, 300, 5}};
  // The opposite of (dec, inc) is (dec + 180, -inc): the upward pole (70, -35) becomes (250, 35),
  // while (300, 5) already points down and stays.
  for (const auto& c : cases) {
    const Vec3 pole = qx::ToCartesian(c.dec, c.inc, 1);
    // The cross product with the vertical gives a horizontal vector lying in the plane, and b
    // completes the pair at right angles to it. This needs a pole that is not vertical, or h would
    // have no length to divide by.
    const Vec3 h = qx::Cross(pole, {0, 0, 1});
    const Vec3 a = h * (1 / qx::Length(h));
    const Vec3 b = qx::Cross(pole, a);
    qx::StepTable steps;
    for (float t : {0.f, 25.f, 50.f, 80.f, 110.f}) {
      const float r = t / 57.29578f;
      // Sizes fall from 5e-6 at 0 degrees to about 1.3e-6 at 110. The weighted and the unit fit
      // therefore weigh the steps differently, yet must find the same plane because the points lie
      // exactly on it.
      const Vec3 v = (a * std::cos(r) + b * std::sin(r)) * ((5 - t / 30) * 1e-6f);
      // The count is raised before it is used as the index, so the first step lands at 1 and count
      // stays the index of the last one.
      qx::Step& s = steps[++steps.count];
      s.x = v.x;
      s.y = v.y;
      s.z = v.z;
    }
    for (auto fit_plane : {FitPlane, FitPlaneUnit}) {
      Scripted s("1\n5\n");
      FitState fit;
      fit_plane(s.console, steps, fit);
      EXPECT_LT(AngleBetween(fit.direction[1], {c.want_dec, c.want_inc}), 1e-2) << c.dec;
    }
  }
}

TEST(FitPlaneTest, CodesAndTitles) {
  // The three vectors do not share a plane and none is zero, so no fit in the table meets a
  // division by zero.
  const auto steps = TableOf({{1e-6f, 0, 0.1e-6f}, {0, 1e-6f, 0}, {-1e-6f, 0.2e-6f, 0}});
  const struct {
    void (*fit)(qx::Console&, const qx::StepTable&, FitState&);
    const char *code, *title;
  } cases[] = {
      {FitPlane, " GC Kir", "Great Circle (points weighted by magnetization)"},
      {FitPlaneUnit, " GCnKir", "Great Circle (points given equal weights)"},
      {FitSmallCircle, " SC Kir", "Small Circle (points given equal weight)"},
      {FisherMean, "DirFish", "Fisher Average"},
      {FitLineOrigin, "DirOKir", "Kirschvink Direction forced through Origin"},
  };
  // One script serves the whole table because each of these fits asks for a first and a last step
  // in the same way. The text before the first question is the title block.
  for (const auto& c : cases) {
    Scripted s("1\n3\n");
    FitState fit;
    c.fit(s.console, steps, fit);
    EXPECT_EQ(fit.code, c.code);
    EXPECT_EQ(s.Output().substr(0, s.Output().find("First")),
              std::string("\n") + c.title + "\n");
  }
}

TEST(FitPlaneUnitTest, AStepAtTheOriginIsADivisionByZero) {
  // The second step has no length, so it cannot be scaled to a unit vector. Fits that weight by
  // magnetization do not need that scaling.
  const auto steps = TableOf({{1e-6f, 0, 0}, {0, 0, 0}, {0, 1e-6f, 0}});
  for (auto fit_unit : {FitPlaneUnit, FitSmallCircle}) {
    Scripted s("1\n3\n");
    FitState fit;
    EXPECT_EQ(qx::test::ErrorNumberOf([&] { fit_unit(s.console, steps, fit); }), qx::err::kDivisionByZero);
    EXPECT_EQ(fit.code, "");
  }
}

TEST(FisherMeanTest, DirectionsNinetyDegreesApart) {
  const auto steps = TableOf({{1e-6f, 0, 0}, {0, 1e-6f, 0}});
  Scripted s("1\n2\n");
  FitState fit;
  // A Fisher mean has no centre of its own, so a centre left by an earlier fit must be reset.
  fit.centre[2] = {1, 2, 3};
  FisherMean(s.console, steps, fit);
  // Two unit vectors at right angles add to R = 1.41421, so kappa = (2 - 1) / (2 - R) = 1.7071.
  EXPECT_NEAR(fit.kappa, 1 / (2 - std::sqrt(2.0f)), 1e-4);
  EXPECT_NEAR(fit.kappa, 1.71, 0.005);
  // The cosine would be 1 - 0.41421 x 19 = -6.87, which ArcCos takes as -1, giving 180 degrees.
  EXPECT_EQ(fit.alpha95, 180);
  EXPECT_LT(AngleBetween(fit.direction[1], {45, 0}), 1e-3);
  EXPECT_EQ(fit.centre[2].x, 0);
}

TEST(FisherMeanTest, KappaAndAlpha95OfFourDirections) {
  // R = 3.95162: kappa = 3 / (4 - R), alpha95 = ArcCos(1 - (4 - R) / R x (20^(1/3) - 1)).
  const auto steps = TableOf({Along(0, 0, 1e-6f), Along(10, 0, 2e-6f), Along(0, 10, 3e-6f),
                              Along(350, -5, 1e-6f)});
  // The moments of 1, 2, 3 and 1 must not act as weights: R and the mean direction below are those
  // of four unit vectors.
  const FitResult r = ComputeFisher(steps, 1, 4);
  EXPECT_NEAR(r.kappa, 62.012, 0.05);
  EXPECT_NEAR(r.alpha95, 11.7595, 0.005);
  EXPECT_LT(AngleBetween(r.direction[1], {0.0096f, 1.2542f}), 1e-3);
}

TEST(FisherMeanTest, TightClusterGivesLargeFiniteKappaAndSmallAlpha95) {
  const Vec3 u = Along(10, 20, 2e-6f);
  // One direction half a degree of declination away from ten equal ones makes N - R about 3e-5 and
  // kappa roughly 330,000. R then lies so close to 11 that rounding in single precision weighs
  // heavily on the difference.
  qx::StepTable steps = TableOf({u, u, u, u, u, u, u, u, u, u, Along(10.5f, 20, 2e-6f)});
  const FitResult r = ComputeFisher(steps, 1, 11);
  EXPECT_TRUE(std::isfinite(r.kappa));
  EXPECT_GT(r.kappa, 1e4);
  EXPECT_GT(r.alpha95, 0);
  EXPECT_LT(r.alpha95, 0.5);
}

// kappa and alpha95 of steps first..last from their directions alone, in
// double precision.
std::pair<double, double> FisherOfDirections(const qx::StepTable& t, int first, int last) {
  // Each step is divided by the length of its own components, so the stored magnitude plays no
  // part. Needs at least two steps, since 1 / (n - 1) enters alpha95, and no step of zero length.
  double x = 0, y = 0, z = 0;
  for (int i = first; i <= last; ++i) {
    const double d = t[i].x, e = t[i].y, f = t[i].z, l = std::sqrt(d * d + e * e + f * f);
    x += d / l;
    y += e / l;
    z += f / l;
  }
  const double n = last - first + 1, r = std::sqrt(x * x + y * y + z * z);
  const double a95 = std::acos(1 - (n - r) / r * (std::pow(20.0, 1 / (n - 1)) - 1));
  return {(n - 1) / (n - r), a95 * 180 / M_PI};
}

TEST(FisherMeanTest, TightClusterOfAStoredSampleAgreesWithItsDirections) {
  // The stored MAG has three digits: steps 7 to 12 of TH01 are a cluster of
  // kappa about 12000, which MAG-scaled "unit" vectors made about 1000.
  qx::StepTable t;
  std::ifstream in(std::string(QX_SOURCE_DIR) + "/examples/TH01.QXD", std::ios::binary);
  qx::ReadQxd(in, t);
  const auto [kappa, alpha95] = FisherOfDirections(t, 7, 12);
  // Confirms that the stored steps still form a tight cluster; with scattered steps the comparison
  // would no longer exercise a small N - R.
  ASSERT_GT(kappa, 5000);
  const FitResult r = ComputeFisher(t, 7, 12);
  EXPECT_NEAR(r.kappa, kappa, kappa * 1e-3);
  EXPECT_NEAR(r.alpha95, alpha95, 0.01);
}

TEST(FisherMeanTest, AMagnitudeStoredTooSmallNeverMakesRExceedN) {
  qx::StepTable t = TableOf({Along(10, 20, 2e-6f), Along(10.2f, 20, 2e-6f), Along(10, 20.2f, 2e-6f)});
  // Dividing the moments by this smaller magnitude would give vectors about 1.004 long and R near
  // 3.012. N - R would turn negative and kappa with it.
  for (int i = 1; i <= 3; ++i) t[i].mag *= 0.996f;  // three digits of MAG
  const FitResult r = ComputeFisher(t, 1, 3);
  EXPECT_NEAR(r.kappa, FisherOfDirections(t, 1, 3).first, 1e-3 * r.kappa);
}

TEST(FisherMeanTest, OneDirectionOrIdenticalDirectionsAreADivisionByZero) {
  qx::SampleHeader h;
  // With volume 1 the magnetization equals the moment, so R is exactly 3 for the three steps and 1
  // for the single one. N - R is then exactly 0 in both calls.
  h.volume = 1;  // exact unit vectors
  const auto steps = TableOf({{1, 0, 0}, {1, 0, 0}, {1, 0, 0}}, h);
  EXPECT_EQ(qx::test::ErrorNumberOf([&] { ComputeFisher(steps, 1, 3); }), qx::err::kDivisionByZero);
  EXPECT_EQ(qx::test::ErrorNumberOf([&] { ComputeFisher(steps, 2, 2); }), qx::err::kDivisionByZero);
}

// Two unit vectors that complete the unit vector `axis` to a right-handed frame.
std::pair<Vec3, Vec3> FrameAbout(Vec3 axis) {
  // The helper vector must not be nearly parallel to the axis, or the cross product shrinks
  // towards zero. A steep axis therefore uses x in place of z: for (0, 0, 1) this gives a = (0, 1,
  // 0) and b = (-1, 0, 0).
  const Vec3 h = qx::Cross(axis, std::fabs(axis.z) < 0.9f ? Vec3{0, 0, 1} : Vec3{1, 0, 0});
  const Vec3 a = h * (1 / std::sqrt(qx::Dot(h, h)));
  return {a, qx::Cross(axis, a)};
}

TEST(SmallCircleTest, AngularHeightAndAnAxisOnTheSideOfTheSteps) {
  // Eight steps on a circle of the given radius about an axis, with moments
  // of different sizes. The axis found lies on the side of the steps.
  const struct {
    float dec, inc, radius, want_dec, want_inc, height;
  } cases[] = {{0, 90, 30, 0, 90, 60},
               {200, -50, 30, 200, -50, 60},
               {200, -50, 120, 20, 50, 30}};
  // The angular height is 90 degrees less the angle from the axis to the steps. A circle 120
  // degrees from (200, -50) is also one 60 degrees from the opposite axis (20, 50), so that axis
  // is expected with height 30.
  for (const auto& c : cases) {
    const Vec3 axis = Along(c.dec, c.inc, 1);
    const auto [a, b] = FrameAbout(axis);
    const float r = c.radius / 57.29578f;
    qx::StepTable steps;
    // Eight steps, 45 degrees apart, match the range 1 to 8 typed below. Their moments grow from
    // 1e-6 to 4.5e-6, which would pull the axis aside if they acted as weights.
    for (float d = 0; d < 360; d += 45) {
      const float t = d / 57.29578f;
      const Vec3 v = (axis * std::cos(r) + (a * std::cos(t) + b * std::sin(t)) * std::sin(r)) *
                     ((1 + d / 90) * 1e-6f);
      qx::Step& s = steps[++steps.count];
      s.x = v.x;
      s.y = v.y;
      s.z = v.z;
    }
    Scripted s("1\n8\n");
    FitState fit;
    FitSmallCircle(s.console, steps, fit);
    EXPECT_EQ(fit.code, " SC Kir");
    EXPECT_NEAR(fit.angular_height, c.height, 1e-2) << c.dec << " " << c.radius;
    EXPECT_LT(AngleBetween(fit.direction[1], {c.want_dec, c.want_inc}), 1e-2) << c.dec;
    EXPECT_LT(fit.error, 0.05);
  }
}

TEST(PointDirectionTest, CoreFromTheMomentOthersAsStored) {
  auto steps = TableOf({{1e-6f, 0, 0}, {0, 1e-6f, 1e-6f}});
  // The stored angles disagree with the moment (0, 1, 1), so each check tells which source was
  // used. Core comes from the moment as declination 90 and inclination 45, the other two systems
  // from the table, and error from a95.
  steps[2].dg = 300;
  steps[2].ig = -10;
  steps[2].ds = 310;
  steps[2].is = -5;
  steps[2].a95 = 3.5f;
  Scripted s("7\n2\n");
  FitState fit;
  fit.centre[1] = {1, 1, 1};
  PointDirection(s.console, steps, fit);
  EXPECT_EQ(fit.code, "Point ");
  EXPECT_EQ(fit.first, 2);
  EXPECT_NEAR(fit.direction[1].dec, 90, 1e-4);
  EXPECT_NEAR(fit.direction[1].inc, 45, 1e-4);
  EXPECT_EQ(fit.direction[2].dec, 300);
  EXPECT_EQ(fit.direction[3].inc, -5);
  EXPECT_EQ(fit.error, 3.5f);
  EXPECT_EQ(fit.centre[1].x, 0);
  EXPECT_EQ(s.Output(),
            "\nDirection of a Single Point\n"
            "Step [0 to exit] (default =  1 ) : 7\n"
            "Between 1 and  2 \n"
            "Step [0 to exit] (default =  1 ) : 2\n");  // the last valid step again
}

TEST(FitSelectionTest, AfterFitSelectsAResultWithoutConstraints) {
  FitState fit;
  // Starts as true so that AfterFit can be seen to drop the constraint along with selecting the
  // result.
  fit.constrained = true;
  fit.code = " GC Kir";
  AfterFit(fit);
  EXPECT_TRUE(fit.direction_selected);
  EXPECT_FALSE(fit.constrained);
  fit.code.clear();  // the user left the fit
  AfterFit(fit);
  EXPECT_FALSE(fit.direction_selected);
  ClearSelection(fit, 12);
  EXPECT_EQ(fit.first, 1);
  EXPECT_EQ(fit.last, 12);
}

TEST(EliminateStepTest, RemovesTheStepFromMemory) {
  auto steps = TableOf({{1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}, {5, 0, 0}});
  Scripted s("1\n");
  EliminateStep(s.console, steps);
  EXPECT_EQ(steps.count, 4);
  // The later steps move down one place, so the former second step is now number 1 and the former
  // fifth is number 4.
  EXPECT_EQ(steps[1].name, "T200");
  EXPECT_EQ(steps[1].x, 2);
  EXPECT_EQ(steps[4].x, 5);
  Scripted none("\n");  // the default is 0: nothing removed
  EliminateStep(none.console, steps);
  EXPECT_EQ(steps.count, 4);
}

}  // namespace
}  // namespace orthex
