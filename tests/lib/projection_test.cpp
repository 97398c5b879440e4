#include "lib/projection.h"

#include <gtest/gtest.h>

#include <cmath>

namespace qx {
namespace {

// Where the crossing falls on the primitive circle: its cosine and sine.
TEST(HorizonCrossing, FallsBetweenTheTwoDeclinations) {
  const struct {
    Direction from, to;
    float azimuth;  // modulo 360
  } cases[] = {
      {{0, 30}, {0, -30}, 0},      // down the north radius to the north point
      {{90, 10}, {90, -10}, 90},   // vertical plane through east
      {{350, 10}, {10, -10}, 0},   // across north
      {{10, -10}, {350, 10}, 0},   // the same backwards
      {{100, 20}, {200, -20}, 150},
      {{200, -20}, {100, 20}, 150},
  };
  for (const auto& c : cases) {
    const float az = HorizonCrossing(c.from, c.to) / kDegreesPerRadian;
    const float expected = c.azimuth / kDegreesPerRadian;
    EXPECT_NEAR(std::cos(az), std::cos(expected), 1e-4) << c.from.dec << " to " << c.to.dec;
    EXPECT_NEAR(std::sin(az), std::sin(expected), 1e-4) << c.from.dec << " to " << c.to.dec;
  }
}

}  // namespace
}  // namespace qx
