#include "orthex/constraints.h"

#include <gtest/gtest.h>

#include "tests/orthex/fit_fixture.h"

namespace orthex {
namespace {

using test::AngleBetween;
using test::Scripted;

// A great circle with its pole at (dec 0, inc 30) in core coordinates, the
// sample turned by alpha 20 and tilted by a dip of 15.
struct GreatCircle : ::testing::Test {
  GreatCircle() {
    header.alpha = 20;
    header.strike = 45;
    header.dip = 15;
    fit.code = " GC Kir";
    fit.direction = qx::DirectionsInSystems(qx::ToCartesian(0, 30, 1), header);
  }
  double AngleToPole(const qx::Direction& core) const {
    return AngleBetween(core, fit.direction[1]);
  }
  qx::SampleHeader header;
  FitState fit;
};

TEST_F(GreatCircle, ConstraintOnTheCircleIsKept) {
  // (dec 180, inc 60) and (dec 90, inc 0) are 90 degrees from the pole.
  Scripted s("180\n60\n90\n0\n");
  SectorConstraints(s.console, header, 1, fit);
  EXPECT_TRUE(fit.constrained);
  EXPECT_LT(AngleBetween(fit.constraint[0][1], {180, 60}), 1e-3);
  EXPECT_LT(AngleBetween(fit.constraint[1][1], {90, 0}), 1e-3);
  EXPECT_EQ(s.Output(),
            "Constraint 1\n"
            "Declination (default =  0 ) : 180\n"
            "Inclination (default =  0 ) : 60\n"
            "Constraint 2\n"
            "Declination (default =  0 ) : 90\n"
            "Inclination (default =  0 ) : 0\n");
}

TEST_F(GreatCircle, ConstraintOffTheCircleMovesOntoItTowardsThePole) {
  // Each 10 degrees off the circle (one beyond it, one short of it): each
  // moves 10 degrees along the great circle through the pole.
  Scripted s("180\n50\n0\n-50\n");
  SectorConstraints(s.console, header, 1, fit);
  EXPECT_NEAR(AngleToPole(fit.constraint[0][1]), 90, 1e-3);
  EXPECT_LT(AngleBetween(fit.constraint[0][1], {180, 60}), 1e-3);
  EXPECT_NEAR(AngleToPole(fit.constraint[1][1]), 90, 1e-3);
  EXPECT_LT(AngleBetween(fit.constraint[1][1], {0, -60}), 1e-3);
}

TEST_F(GreatCircle, ConstraintTypedInOtherSystemsIsTheSame) {
  const PerSystem<qx::Direction> on_circle =
      qx::DirectionsInSystems(qx::ToCartesian(90, 0, 1), header);
  for (int system : {2, 3}) {
    FitState f = fit;
    const qx::Direction d = on_circle[system];
    Scripted s(std::to_string(d.dec) + "\n" + std::to_string(d.inc) + "\n" +
               std::to_string(d.dec) + "\n" + std::to_string(d.inc) + "\n");
    SectorConstraints(s.console, header, system, f);
    for (int k = 1; k <= 3; ++k)
      EXPECT_LT(AngleBetween(f.constraint[0][k], on_circle[k]), 1e-3) << system << k;
  }
}

TEST_F(GreatCircle, ConstraintOnThePoleIsADivisionByZeroAndChangesNothing) {
  for (const char* input : {"0\n30\n", "180\n-30\n", "90\n0\n0\n30\n"}) {
    Scripted s(input);
    FitState f = fit;
    try {
      SectorConstraints(s.console, header, 1, f);
      ADD_FAILURE() << input;
    } catch (const qx::RunTimeError& e) {
      EXPECT_EQ(e.number(), qx::err::kDivisionByZero);
    }
    EXPECT_FALSE(f.constrained);
    EXPECT_EQ(f.constraint[0][1].dec, 0);
    EXPECT_EQ(f.constraint[0][1].inc, 0);
  }
}

}  // namespace
}  // namespace orthex
