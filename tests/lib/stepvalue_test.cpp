#include "lib/stepvalue.h"

#include <gtest/gtest.h>

#include "lib/projection.h"

namespace qx {
namespace {

TEST(StepValue, ReadsTheLevelFromTheName) {
  const struct {
    const char* name;
    float value;
  } cases[] = {
      {"T480", 480}, {"M080", 80}, {"100 ", 100}, {"    ", 0}, {"", 0},  {"NRM ", 0},
      {"0050", 50},  {"100A", 100}, {"T", 0},
      {"T12", 0},  // the last three characters are "T12"
      {"2.5 ", 2.5f}, {"9E99", 0},  // more than a single holds
  };
  for (const auto& c : cases) EXPECT_FLOAT_EQ(StepValue(c.name), c.value) << c.name;
}

TEST(ProjectRadius, EqualAngleAndEqualAreaOfKnownInclinations) {
  const struct {
    float inclination, equal_angle, equal_area;
  } cases[] = {
      {0, 1, 1}, {90, 0, 0}, {-90, 0, 0}, {30, 0.57735f, 0.70711f}, {-30, 0.57735f, 0.70711f},
      {60, 0.26795f, 0.36603f},
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(ProjectRadius(projection::kEqualAngle, c.inclination), c.equal_angle, 2e-5)
        << c.inclination;
    EXPECT_NEAR(ProjectRadius(projection::kEqualArea, c.inclination), c.equal_area, 2e-5)
        << c.inclination;
  }
}

}  // namespace
}  // namespace qx
