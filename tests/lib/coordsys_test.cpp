#include "lib/coordsys.h"

#include <gtest/gtest.h>

#include "tests/support/scripted.h"

namespace qx {
namespace {

void ExpectDirection(Direction got, Direction want, const char* what) {
  EXPECT_NEAR(got.dec, want.dec, 1e-3) << what;
  EXPECT_NEAR(got.inc, want.inc, 1e-3) << what;
}

SampleHeader Header(float alpha, float beta, float strike, float dip) {
  SampleHeader h;
  h.alpha = alpha;
  h.beta = beta;
  h.strike = strike;
  h.dip = dip;
  return h;
}

TEST(PerSystem, HoldsOneValuePerSystemAndRefusesOtherIndexes) {
  PerSystem<float> v;
  v[kCore] = 1;
  v[kGeographic] = 2;
  v[kStratigraphic] = 3;
  EXPECT_EQ(v[1] + v[2] + v[3], 6);
  for (int outside : {0, 4, -1})
    EXPECT_EQ(test::ErrorNumberOf([&] { v[outside] = 0; }), err::kSubscriptOutOfRange) << outside;
}

TEST(DirectionsInSystems, OrientationThenBedding) {
  struct Case {
    const char* what;
    Vec3 core;
    SampleHeader header;
    Direction core_dir, geographic, stratigraphic;
  };
  const Case cases[] = {
      {"no orientation, flat beds", ToCartesian(30, 40, 2), Header(0, 0, 0, 0), {30, 40}, {30, 40}, {30, 40}},
      // The core's x axis points east; flat beds change nothing.
      {"azimuth 90", {1, 0, 0}, Header(90, 0, 120, 0), {0, 0}, {90, 0}, {90, 0}},
      // Beds striking north, dipping 30 east: the down-dip line is horizontal once restored.
      {"down the dip", ToCartesian(90, 30, 1), Header(0, 0, 0, 30), {90, 30}, {90, 30}, {90, 0}},
  };
  for (const Case& c : cases) {
    const PerSystem<Direction> d = DirectionsInSystems(c.core, c.header);
    ExpectDirection(d[kCore], c.core_dir, c.what);
    ExpectDirection(d[kGeographic], c.geographic, c.what);
    ExpectDirection(d[kStratigraphic], c.stratigraphic, c.what);
  }
}

TEST(ComponentsInSystem, AreTheRotatedVectorOfThatSystem) {
  // The Zijderveld points and the fits' centres of mass must agree to the
  // last bit, or a line through the centre would miss its own points.
  const SampleHeader h = Header(123, 37, 250, -20);
  const Vec3 core{3e-6f, -4e-6f, 12e-6f};
  const PerSystem<Vec3> v = RotateToSystems(core, h);
  for (int system = kCore; system <= kStratigraphic; ++system) {
    const Vec3 c = ComponentsInSystem(core, h, system);
    EXPECT_EQ(c.x, v[system].x) << system;
    EXPECT_EQ(c.y, v[system].y) << system;
    EXPECT_EQ(c.z, v[system].z) << system;
  }
  EXPECT_EQ(ComponentsInSystem(core, h, 4).x, v[kGeographic].x);
}

TEST(StepDirection, CoreFromTheMomentOthersAsStored) {
  Step s;
  s.x = 0;
  s.y = -2;
  s.z = 0;
  // Stored directions that the moment does not give: they are what is shown.
  s.dg = 11;
  s.ig = 12;
  s.ds = 21;
  s.is = 22;
  ExpectDirection(StepDirection(s, kCore), {270, 0}, "core");
  ExpectDirection(StepDirection(s, kGeographic), {11, 12}, "geographic");
  ExpectDirection(StepDirection(s, kStratigraphic), {21, 22}, "stratigraphic");
  ExpectDirection(StepDirection(s, 4), {21, 22}, "any other");
}

}  // namespace
}  // namespace qx
