#include "diagrams/zijderveld.h"

#include <gtest/gtest.h>

#include "lib/coordsys.h"
#include "tests/diagrams/plotted.h"
#include "tests/hpgl/plotfile.h"
#include "tests/support/scenario.h"

namespace qx::diagrams {
namespace {

using qx::test::Has;
using test::Labels;
using test::Sample;

constexpr float kSize = 8;

std::string Drawn(const StepTable& t, int projection, const DiagramStyle& style = {}) {
  hpgl::test::PlotFile f;
  f.plot.PlotterInit();
  f.plot.PlotArea(0, 0, kSize, kSize);
  f.Since();
  ZijderveldPanel(f.plot, t, kCore, projection, kSize, style);
  return f.Since();
}

// One step of the magnetization (x, y, z) A/m; the other axes small.
StepTable OneStep(float x, float y, float z) {
  StepTable t = Sample({{"NRM "}});
  const float v = t.header.volume;
  t[1].x = x * v;
  t[1].y = y * v;
  t[1].z = z * v;
  return t;
}

TEST(ZijderveldPanel, TheCaptionGivesTheTickInMilliampereByMetre) {
  const struct {
    float north, east;
    const char* caption;
  } cases[] = {
      {0.09f, 0.01f, "Core Coordinates   Scale = 20 mA/m"},  // 0 ... 0.1 A/m by 0.02
      {0.0019f, 0.0001f, "Core Coordinates   Scale = .5 mA/m"},  // by 0.0005: no 0 before the point
  };
  for (const auto& c : cases) {
    const auto labels = Labels(Drawn(OneStep(c.north, c.east, c.east), 0));
    ASSERT_FALSE(labels.empty());
    EXPECT_EQ(labels.back(), c.caption);
  }
}

TEST(ZijderveldPanel, EachProjectionNamesItsAxes) {
  const StepTable t = OneStep(0.09f, 0.01f, 0.02f);
  const auto zero = Labels(Drawn(t, 0)), one = Labels(Drawn(t, 1));
  EXPECT_EQ(zero[0], "E UP");
  EXPECT_EQ(zero[1], "N N");
  EXPECT_EQ(one[0], "E E");
  EXPECT_EQ(one[1], "N Up");
}

TEST(ZijderveldPanel, FirstStepsMarkedLargerAndThePathsSolid) {
  const StepTable t = Sample({{"NRM ", 30, 40, 0.02f}, {"T100", 30, 40, 0.01f}, {"T200", 30, 40, 0.005f}});
  const std::string plot = Drawn(t, 0);
  // A cross then a diamond path: first point in s/40 characters, the rest s/60.
  const std::string paths = test::After(plot, "lbN N\x03");
  EXPECT_EQ(qx::test::Count(paths, "si  0.2000,  0.2880;"), 2u);
  EXPECT_EQ(qx::test::Count(paths, "si  0.1333,  0.1920;"), 2u);
  EXPECT_EQ(qx::test::Count(paths, "ci"), 1u + 3u);  // the legend's diamond and the path's
  EXPECT_FALSE(Has(plot, "lt "));
}

TEST(ZijderveldPanel, NorthAndDownLieOnTheVerticalAxisAndLeftOfIt) {
  const StepTable t = Sample({{"NRM ", 0, 30, 0.02f}, {"T100", 0, 40, 0.015f}, {"T200", 0, 50, 0.01f}});
  // After the vertical axis's label: its legend from the axis's end, the
  // horizontal projection, the vertical one.
  const auto moves = test::Moves(test::After(Drawn(t, 0), "lbN N\x03"));
  ASSERT_GE(moves.size(), 7u);
  const int axis = moves[0].y;
  for (int i = 1; i <= 3; ++i) EXPECT_EQ(moves[i].y, axis) << i;  // north only
  for (int i = 4; i <= 6; ++i) EXPECT_LT(moves[i].y, axis) << i;  // up is negative: left
}

TEST(DiagramStyles, FourSampleZijderveldPutsItsLegendUnderTheLabelsAndItsScaleApart) {
  const std::string plot = Drawn(OneStep(0.09f, 0.01f, 0.01f), 0, FourSampleStyle());
  const auto labels = Labels(plot);
  ASSERT_GE(labels.size(), 4u);
  EXPECT_EQ(std::vector<std::string>(labels.end() - 4, labels.end()),
            (std::vector<std::string>{"Core", " Coordinates     Scale =", " 20 ", "mA/m"}));
  EXPECT_TRUE(Has(plot, "lbE UP\x03\r\ncp;cp  0.4000,  0.5000;"));
  EXPECT_TRUE(Has(plot, "cp  4.5000,  1.3000;"));
  // The pen is left down after the axes: never lifted before their labels.
  EXPECT_FALSE(Has(plot, "pu;cp"));
}

}  // namespace
}  // namespace qx::diagrams
