#include "diagrams/stepplots.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "diagrams/panel.h"
#include "diagrams/style.h"
#include "lib/runtimeerror.h"
#include "tests/diagrams/plotted.h"
#include "tests/hpgl/plotfile.h"
#include "tests/support/scenario.h"
#include "tests/support/scripted.h"

namespace qx::diagrams {
namespace {

using qx::test::Count;
using qx::test::ErrorNumberOf;
using qx::test::Has;
using test::After;
using test::Labels;
using test::Moves;
using test::Sample;

constexpr float kSize = 8;

// A diagram of 8 cm in its own plot area, as the six-diagram page places it.
template <class Draw>
std::string Drawn(Draw draw) {
  hpgl::test::PlotFile f;
  f.plot.PlotterInit();
  f.plot.PlotArea(0, 0, kSize, kSize);
  f.Since();
  draw(f.plot);
  return f.Since();
}

// `pieces` one after the other among the labels.
void ExpectLabelsInOrder(const std::string& plot, const std::vector<std::string>& pieces) {
  const std::vector<std::string> labels = Labels(plot);
  auto at = labels.begin();
  for (const std::string& piece : pieces) {
    at = std::find(at, labels.end(), piece);
    ASSERT_NE(at, labels.end()) << "no label \"" << piece << "\" in its place";
  }
}

TEST(LabelFormat, PicturesByTheDecadeOfTheLargerEnd) {
  const struct {
    float a, b;
    int decade;
    const char* format;
  } cases[] = {
      {0, 1, 0, "##"},         {-50, 150, 2, "####"}, {0, 0.05f, -2, "##.##"},
      {0, 2e5f, 5, "##.^^^^"}, {0, 999.95f, 3, "#####"},  // the 0.0001 added to the logarithm
      {-0.3f, 0.2f, -1, "##.#"}, {0, 9999, 4, "######"},   {0, 1e-5f, -5, "##.^^^^"},
      {-1e4f, 0, 4, "######"},
  };
  for (const auto& c : cases) {
    const AxisPicture p = LabelFormat(c.a, c.b);
    EXPECT_EQ(p.decade, c.decade) << c.a << " ... " << c.b;
    EXPECT_EQ(p.format, c.format) << c.a << " ... " << c.b;
  }
  EXPECT_EQ(ErrorNumberOf([] { LabelFormat(0, 0); }), err::kIllegalFunctionCall);
}

TEST(IntensityPanel, StepsAgainstTheirLevelsNormalizedToTheLargest) {
  const StepTable t = Sample({{"NRM ", 0, 0, 0.0125f}, {"T100", 0, 0, 0.01f},
                              {"T200", 0, 0, 0.005f}, {"T300", 0, 0, 0.001f}});
  const std::string plot = Drawn([&](hpgl::Plotter& p) { IntensityPanel(p, t, kSize, {}); });
  // 0 ... 300 by 50 along the step axis; M/MAX = 12.5 mA/m above the frame.
  ExpectLabelsInOrder(plot, {"0.0", "0.5", "1.0", "M/M", "MAX", "  0", " 50", "100", "150",
                             "200", "250", "300", "Step", "M", "MAX", " = 12.5mA/m"});
  // The largest step lies on the top line of the frame, where the frame
  // starts; the closed frame comes back to its start.
  const auto frame = Moves(plot);
  EXPECT_TRUE(!frame[3].up && !frame[4].up && frame[4].x == frame[0].x);
  const auto points = Moves(After(plot, "lbStep\x03"));
  ASSERT_GE(points.size(), 4u);
  EXPECT_TRUE(points[0].up);
  EXPECT_EQ(points[0].x, frame[0].x);
  EXPECT_TRUE(points[1].down);
  // Three dashed grid lines, in the line kind given.
  EXPECT_TRUE(Has(plot, "lt 2 ,  4.0000;"));
  EXPECT_EQ(Count(After(plot, "lt 2 ,  4.0000;"), "pd; pa"), 3u + 3u);  // grid, then the path
}

TEST(IntensityPanel, ASampleWithoutMagnetizationIsADivisionByZero) {
  const StepTable t = Sample({{"NRM ", 0, 0, 0}});
  EXPECT_EQ(ErrorNumberOf([&] { Drawn([&](hpgl::Plotter& p) { IntensityPanel(p, t, kSize, {}); }); }),
            err::kDivisionByZero);
}

TEST(StepPanels, MoreStepsThanThePlotsHoldAreASubscriptOutOfRange) {
  std::vector<test::StepSpec> steps(kPlotCapacity + 1, {"T100", 0, 0, 0.01f});
  const StepTable t = Sample(steps);
  for (auto draw : {+[](hpgl::Plotter& p, const StepTable& s) { IntensityPanel(p, s, kSize, {}); },
                    +[](hpgl::Plotter& p, const StepTable& s) { UncertaintyPanel(p, s, kSize); }}) {
    std::string detail;
    try {
      Drawn([&](hpgl::Plotter& p) { draw(p, t); });
    } catch (const RunTimeError& e) {
      EXPECT_EQ(e.number(), err::kSubscriptOutOfRange);
      detail = e.detail();
    }
    EXPECT_EQ(detail, "The plots show at most 501 steps; this sample has 502.");
  }
}

TEST(UncertaintyPanel, SmallAnglesKeepTheAxisFromZeroToOne) {
  const StepTable t = Sample({{"NRM ", 0, 0, 0.01f, 0.3f}, {"T100", 0, 0, 0.01f, 0.9f}});
  const std::string plot = Drawn([&](hpgl::Plotter& p) { UncertaintyPanel(p, t, kSize); });
  ExpectLabelsInOrder(plot, {" 0", " 1", "scale = .2 deg", "Step", "ANGULAR UNCERTAINTY"});
}

// The zero line of a susceptibility diagram, as it is first drawn.
std::string ZeroLine(const std::string& plot) {
  const std::string after = After(plot, "sc;");
  const std::size_t from = after.find("pu; pa");
  return after.substr(from, after.find("pu;", after.find("pd;", from)) - from);
}

std::vector<SusceptibilityStep> Readings(std::initializer_list<std::pair<float, float>> steps) {
  std::vector<SusceptibilityStep> v;
  for (auto [treatment, k] : steps) v.push_back({treatment, k});
  return v;
}

TEST(SusceptibilityPanel, ARangeAcrossZeroLabelsZeroAndDrawsItsLineAgain) {
  const std::string plot = Drawn([](hpgl::Plotter& p) {
    SusceptibilityPanel(p, Readings({{0, -20}, {100, 150}, {200, 40}}), kSize);
  });
  // -50 ... 150 by 50 through "####".
  ExpectLabelsInOrder(plot, {" -50", " 150", "0", "scale = 50E-6 SI/vol", "  0", "200", "Step",
                             "SUSCEPTIBILITY"});
  EXPECT_EQ(Count(plot, ZeroLine(plot)), 2u);
  EXPECT_EQ(Count(After(plot, "lbSUSCEPTIBILITY\x03"), "pd; pa"), 2u);  // three points joined
}

TEST(SusceptibilityPanel, PositiveValuesKeepZeroAtTheBottomEdge) {
  const std::string plot = Drawn([](hpgl::Plotter& p) {
    SusceptibilityPanel(p, Readings({{0, 20}, {100, 150}}), kSize);
  });
  EXPECT_EQ(Count(plot, ZeroLine(plot)), 1u);
  const auto labels = Labels(plot);
  EXPECT_EQ(std::count(labels.begin(), labels.end(), "0"), 0);
  ExpectLabelsInOrder(plot, {"   0", " 160"});  // 0 ... 160 by 20
}

TEST(SusceptibilityPanel, AFileWithoutStepsDrawsTheFrameAndAxesAndNoPoint) {
  const std::string plot = Drawn([](hpgl::Plotter& p) { SusceptibilityPanel(p, {}, kSize); });
  ExpectLabelsInOrder(plot, {" 0", " 1", "scale = .2E-6 SI/vol", "  0", "Step", "SUSCEPTIBILITY"});
  EXPECT_TRUE(Moves(After(plot, "lbSUSCEPTIBILITY\x03")).empty());
}

TEST(DiagramStyles, FourSampleIntensityHasAnOpenFrameAFourLineGridAndItsNoteInPieces) {
  const StepTable t = Sample({{"NRM ", 0, 0, 0.0125f}, {"T100", 0, 0, 0.01f}});
  const std::string plot =
      Drawn([&](hpgl::Plotter& p) { IntensityPanel(p, t, kSize, FourSampleStyle()); });
  ExpectLabelsInOrder(plot, {"M", "MAX", " =", " 12.5 ", "mA/m"});
  // The frame: the left and bottom sides only, then the grid of four
  // lines, always dashed.
  const auto moves = Moves(plot);
  EXPECT_TRUE(moves[0].up && moves[1].down && !moves[2].up && !moves[2].down);
  EXPECT_TRUE(moves[3].up);
  EXPECT_EQ(Count(After(plot, "lt 2 ,  4.0000;"), "pd; pa") , 4u + 1u);
}

}  // namespace
}  // namespace qx::diagrams
