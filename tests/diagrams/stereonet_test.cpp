#include "diagrams/stereonet.h"

#include <gtest/gtest.h>

#include "diagrams/panel.h"
#include "lib/coordsys.h"
#include "lib/runtimeerror.h"
#include "tests/diagrams/plotted.h"
#include "tests/hpgl/plotfile.h"
#include "tests/support/scenario.h"
#include "tests/support/scripted.h"

namespace qx::diagrams {
namespace {

using qx::test::Count;
using qx::test::Has;
using test::After;
using test::Sample;

constexpr float kSize = 8;
// Symbols as Symbol writes them: a square, a triangle.
const std::string kSquare = "lt;pu; pr-", kTriangle = "lt;pu; pr ";

// In an 8 cm area a user unit is 400 plotter units, the centre at (1850,
// 1879) and the net's radius 8 / 1.1 / 2 cm: its north point is (395, 1879).
const std::string kNorthPoint = "pa 395 , 1879 ;\r\n";

std::string Drawn(const StepTable& t, const DiagramStyle& style = {}) {
  hpgl::test::PlotFile f;
  f.plot.PlotterInit();
  f.plot.PlotArea(0, 0, kSize, kSize);
  f.Since();
  StereonetPanel(f.plot, t, kGeographic, kSize, style);
  return f.Since();
}

// What is drawn between the net and the legend.
std::string Path(const std::string& plot) {
  const std::string after = After(plot, "si;");  // the net ends on the default size
  return after.substr(0, after.find("si  0.1000,  0.1440;"));  // the legend's size
}

TEST(StereonetPanel, APathThroughTheHorizonTurnsDashedThereAndMarksATriangle) {
  const std::string path = Path(Drawn(Sample({{"NRM ", 0, 30}, {"T100", 0, -30}})));
  EXPECT_TRUE(Has(path, "pd; " + kNorthPoint + "lt 2 ,  1.0000;")) << path;
  EXPECT_TRUE(Has(After(path, "lt 2 ,  1.0000;"), "lt;" + kTriangle));
  EXPECT_TRUE(path.ends_with("lt 2 ,  1.0000;lt;"));  // solid again at the end
  EXPECT_EQ(Count(path, kSquare), 1u);
}

TEST(StereonetPanel, WithoutDashesTheUpperStretchesAreSolidAndStillTriangles) {
  const std::string path = Path(Drawn(Sample({{"NRM ", 0, 30}, {"T100", 0, -30}}), OneSampleStyle(-1)));
  EXPECT_FALSE(Has(path, "lt 2"));
  EXPECT_EQ(Count(path, kTriangle), 1u);
}

TEST(StereonetPanel, StepsTwelveDegreesApartAreJoinedByThreeSegments) {
  const std::string path = Path(Drawn(Sample({{"NRM ", 0, 10}, {"T100", 12, 10}})));
  // t = 0, 1/3, 2/3, 1: the first repeats the previous step.
  EXPECT_EQ(Count(path, "pd; pa"), 4u);
  EXPECT_EQ(Count(path, kSquare), 2u);
}

TEST(StereonetPanel, ASingleStepDrawsOnlyItsPointAndTheCaptions) {
  const std::string plot = Drawn(Sample({{"NRM ", 90, 45}}));
  EXPECT_EQ(Count(Path(plot), "pd; pa"), 0u);
  EXPECT_EQ(Count(Path(plot), kSquare), 1u);
  EXPECT_EQ(test::Labels(plot), (std::vector<std::string>{"N", " Lower", " Upper", "Geographic",
                                                          "Coordinates"}));
}

TEST(StereonetPanel, MoreStepsThanItHoldsIsASubscriptOutOfRange) {
  const StepTable t = Sample(std::vector<test::StepSpec>(kPlotCapacity + 1, {"T100", 0, 30}));
  EXPECT_EQ(qx::test::ErrorNumberOf([&] { Drawn(t); }), err::kSubscriptOutOfRange);
}

TEST(DrawNetFrame, ThePrimitiveNorthAndThirtyThreeCrosses) {
  hpgl::test::PlotFile f;
  f.plot.PlotterInit();
  f.plot.PlotArea(0, 0, kSize, kSize);
  f.plot.Scale(-4, 4, -4, 4);
  f.Since();
  DrawNetFrame(f.plot, 8);
  const std::string net = f.Since();
  EXPECT_TRUE(net.starts_with("pu; pa 1850 , 1879 ;\r\nci 1600 , 5 ;\r\n"));
  EXPECT_EQ(test::Labels(net), std::vector<std::string>{"N"});
  EXPECT_EQ(Count(net, "lt;pd; pr"), 4u * 8u + 1u);  // the four radii and the centre
  EXPECT_EQ(Count(net, "lt;pd; pr 40 ,"), 1u);       // the centre's, D/40 wide
  EXPECT_EQ(Count(net, "lt;pd; pr 20 ,"), 32u);      // the others a character wide
  EXPECT_TRUE(net.ends_with("si;"));
}

TEST(DiagramStyles, FourSampleStereonetDashesAlwaysAndReturnsForItsSecondCaptionLine) {
  DiagramStyle style = FourSampleStyle();
  const std::string plot = Drawn(Sample({{"NRM ", 0, 30}, {"T100", 0, -30}}), style);
  EXPECT_TRUE(Has(plot, "lt 2 ,  1.0000;"));
  EXPECT_TRUE(plot.ends_with("cp  2.5000,  2.3000;\r\nlbGeographic\x03\r\ncp;lbCoordinates\x03\r\n"));
}

}  // namespace
}  // namespace qx::diagrams
