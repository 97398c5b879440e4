// The plot files hemis writes, read by hp2xx: a plot of directions with
// every kind of entry and a plot of poles with their ovals.
#include <gtest/gtest.h>

#include <string>

#include "tests/hemis/dirlines.h"
#include "tests/hemis/folder.h"
#include "tests/support/hp2xx.h"

namespace hemis {
namespace {

std::string EveryKind() {
  using test::Record;
  qx::DirectionRecord circle = Record("GC1", qx::fitcode::kPlane, {95, 12}, 0, 5);
  circle.constraints = {{{{12, 1}, {12, 1}}, {{172, 4}, {172, 4}}}};
  return qx::DirectionLines(Record("AB1", qx::fitcode::kLine, {10, 20}, 0, 3.2f)) +
         qx::DirectionLines(Record("AB2", qx::fitcode::kFisher, {200, -30}, 55.3f, 4.1f)) +
         qx::DirectionLines(circle) +
         qx::DirectionLines(Record("SC1", qx::fitcode::kSmallCircle, {300, 60}, 0, 15)) +
         qx::DirectionLines(Record("EDGE", qx::fitcode::kPoint, {40, 3}, 0, 8));
}

TEST(Hp2xx, ReadsEveryCommandOfTheTwoKindsOfPlot) {
  test::Folder folder;
  folder.Put("SITE.DIR", EveryKind());
  folder.Put("POLES.DAT", "10 45 200 70 3 6 P1\r\n10 45 160 80 4 7 P2\r\n350 -20 100 40 5 9 P3\r\n");
  // Directions with the joining line, then the poles on their own plot.
  const auto r = folder.Run("RSITE\nFO11\n0\nF\nP"
                            "D\n\n11\n\nRPOLES\nYFO14\n0\nFPOLES\nPQY");
  EXPECT_EQ(r.status, 0) << r.err;
  ASSERT_TRUE(folder.Holds("HEMIS.HPG")) << r.out;
  ASSERT_TRUE(folder.Holds("POLES.HPG")) << r.out;
  qx::test::ExpectReadByHp2xx(folder.dir / "HEMIS.HPG", folder.dir / "hemis-directions.png");
  qx::test::ExpectReadByHp2xx(folder.dir / "POLES.HPG", folder.dir / "hemis-poles.png");
}

}  // namespace
}  // namespace hemis
