#include "diagrams/scaler.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>

#include "lib/runtimeerror.h"
#include "tests/support/scripted.h"

namespace qx::diagrams {
namespace {

TEST(ScaleAxis, RoundsEveryRangeOfTheTable) {
  const struct {
    float xmin, xmax;            // on entry
    float low, high, units;      // on return
  } cases[] = {
      {0, 10, 0, 10, 2},         {0, 1, 0, 1, 0.2f},
      {0, 0, 0, 1, 0.2f},        // an empty range widened to 0 ... 1
      {5, 5, 5, 6.6f, 0.2f},     // the upper limit first widened to 6.5
      {0, 0.4f, 0, 0.4f, 0.1f},  {0, 1.5f, 0, 1.6f, 0.2f},
      {0, 1.51f, 0, 2, 0.5f},    {0, 3.37f, 0, 3.5f, 0.5f},
      {0, 3.38f, 0, 4, 1},       {0, 7.5f, 0, 8, 1},
      {0, 7.6f, 0, 8, 2},        {0, 600, 0, 600, 100},
      {0, 0.0123f, 0, 0.014f, 0.002f},
      {-3.7f, 12.2f, -5, 15, 5}, {-0.5f, 0.3f, -0.6f, 0.4f, 0.2f},
  };
  for (const auto& c : cases) {
    float low = c.xmin, high = c.xmax, units = -1;
    ScaleAxis(low, high, units);
    // Single-precision results: the nearest single of each value.
    EXPECT_FLOAT_EQ(low, c.low) << c.xmin << " ... " << c.xmax;
    EXPECT_FLOAT_EQ(high, c.high) << c.xmin << " ... " << c.xmax;
    EXPECT_FLOAT_EQ(units, c.units) << c.xmin << " ... " << c.xmax;
    // A whole number of intervals, never a residue.
    const float intervals = (high - low) / units;
    EXPECT_NEAR(intervals, std::round(intervals), 1e-4) << c.xmin << " ... " << c.xmax;
  }
}

TEST(ScaleAxis, ANegativeOrStillEmptyRangeIsAnIllegalFunctionCall) {
  for (const auto& [low, high] : {std::pair{-10.0f, -10.0f}, std::pair{2.0f, 1.0f}}) {
    float a = low, b = high, u = 0;
    EXPECT_EQ(test::ErrorNumberOf([&] { ScaleAxis(a, b, u); }), err::kIllegalFunctionCall)
        << low << " ... " << high;
  }
}

}  // namespace
}  // namespace qx::diagrams
