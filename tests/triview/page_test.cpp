// triview's page: the header and its step list, the places of the
// diagrams, and whole pages of the example TH01 compared with their
// committed copies and read by hp2xx.
#include "triview/page.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "diagrams/susceptibility.h"
#include "lib/sampleio.h"
#include "tests/diagrams/plotted.h"
#include "tests/support/golden.h"
#include "tests/support/hp2xx.h"
#include "tests/support/scenario.h"
#include "tests/support/scenariotable.h"

namespace triview {
namespace {

namespace fs = std::filesystem;
using qx::diagrams::test::Labels;
using qx::diagrams::test::Moves;
using qx::diagrams::test::StepSpec;
using qx::test::Has;

const fs::path kExamples = fs::path(QX_SOURCE_DIR) / "examples";

std::string Drawn(const qx::StepTable& t, const Page& page) {
  qx::hpgl::PlotState state;
  std::ostringstream file;
  qx::hpgl::Plotter plot(state, file);
  DrawPage(plot, t, page);
  return file.str();
}

qx::StepTable Steps(int n) {
  std::vector<StepSpec> steps;
  for (int i = 0; i < n; ++i) steps.push_back({i == 0 ? "    " : "T100", 10, 20, 0.01f, 2});
  return qx::diagrams::test::Sample(steps);
}

TEST(StepListLines, FifteenStepsALineAndAnEmptyLastLineAfterAFullOne) {
  const struct {
    int steps;
    std::vector<std::size_t> entries;  // per line
  } cases[] = {{31, {15, 15, 1}}, {15, {15, 0}}, {1, {1}}};
  for (const auto& c : cases) {
    const auto lines = StepListLines(Steps(c.steps));
    ASSERT_EQ(lines.size(), c.entries.size()) << c.steps;
    for (std::size_t i = 0; i < lines.size(); ++i)
      EXPECT_EQ(lines[i].size(), 5 * c.entries[i]) << c.steps << " line " << i;
    EXPECT_EQ(lines[0].substr(0, 10), c.steps > 1 ? "NRM  T100 " : "NRM  ");
  }
}

TEST(DrawPage, TheStepListLinesLieAThirdOfACentimetreApart) {
  // 400 plotter units a centimetre from 250: x = 0.75, 1.1 and 1.45 cm.
  const std::string plot = Drawn(Steps(31), {.plot = {.choice = 7}, .date = "06-14-1995"});
  const auto moves = Moves(plot);
  ASSERT_GE(moves.size(), 4u);
  EXPECT_EQ(moves[0].x, 330);  // the title line at 0.2 cm
  EXPECT_EQ(moves[1].x, 550);
  EXPECT_EQ(moves[2].x, 690);
  EXPECT_EQ(moves[3].x, 830);
  EXPECT_EQ(Labels(plot)[0], "TEST    ");
}

TEST(DrawPage, SixDiagramsInTheirPlacesAndTheDateAtTheCorner) {
  const qx::StepTable t = Steps(3);
  const std::string six = Drawn(t, {.date = "06-14-1995"});
  // Rows at 1, 8.6 and 17 cm, columns at 1 and 11 cm; 8 cm each.
  qx::test::ExpectInOrder(six, {"ip 650 , 679 , 3850 , 3879 ;", "ANGULAR UNCERTAINTY", "ip 650 , 4679 , 3850 , 7879 ;", "M/M",
                                "ip 3690 , 679 , 6890 , 3879 ;", "Geographic Coordinates",
                                "ip 3690 , 4679 , 6890 , 7879 ;", "Stratigraphic Coordinates",
                                "ip 7050 , 679 , 10250 , 3879 ;", "lbGeographic",
                                "ip 7050 , 4679 , 10250 , 7879 ;", "lbStratigraphic",
                                "ip 250 , 279 , 10250 , 7639 ;\r\nsc;pu; pa 10250 , 7639 ;",
                                "lb06-14-1995\x03"});
  EXPECT_TRUE(six.starts_with("in;ip;sc;di  0.0000,  1.0000;ip 250 , 279 , 10250 , 7639 ;\r\n"));
  // With a susceptibility file its diagram takes the geographic Zijderveld's place.
  const std::string with = Drawn(t, {.susceptibility = std::vector<qx::diagrams::SusceptibilityStep>{},
                                     .date = "06-14-1995"});
  qx::test::ExpectInOrder(with, {"ip 3690 , 679 , 6890 , 3879 ;", "SUSCEPTIBILITY",
                                 "ip 3690 , 4679 , 6890 , 7879 ;", "Stratigraphic Coordinates"});
  EXPECT_FALSE(Has(with, "Geographic Coordinates"));
}

// The example TH01 and its susceptibility file, as the tour plots them.
qx::StepTable Th01() {
  std::ifstream in = qx::OpenSample(kExamples / "TH01.QXD");
  qx::StepTable t;
  qx::ReadQxd(in, t);
  t.header.name = "TH01";
  return t;
}

struct PageCase {
  const char* golden;
  PlotChoice plot;
  bool susceptibility;
};

const PageCase kPages[] = {
    {"triview-TH01-six.hpg", {}, true},
    {"triview-TH01-zijderveld-core-up.hpg", {.choice = 1, .projection = 1, .line_kind = -1}, false},
    {"triview-TH01-stereonet-geographic.hpg", {.choice = 5}, false},
    {"triview-TH01-intensity.hpg", {.choice = 7}, false},
};

std::string PageOf(const PageCase& c) {
  Page page{c.plot, std::nullopt, "06-14-1995"};
  if (c.susceptibility)
    page.susceptibility = qx::diagrams::ReadSusceptibility(kExamples / "QXS" / "TH01.QXS");
  return Drawn(Th01(), page);
}

TEST(PageGolden, TheExamplePagesAreTheCommittedOnes) {
  for (const PageCase& c : kPages) qx::test::ExpectGolden(qx::test::GoldenFile(c.golden), PageOf(c));
}

TEST(PageHp2xx, Hp2xxReadsEveryCommandOfTheExamplePages) {
  qx::test::TempDir dir;
  for (const PageCase& c : kPages) {
    const fs::path hpg = dir / c.golden;
    qx::test::WriteFile(hpg, PageOf(c));
    // Turned a quarter turn, as the page is read; 150 dots an inch.
    qx::test::ExpectReadByHp2xx(hpg, dir / (fs::path(c.golden).stem().string() + ".png"),
                                {"-d", "150", "-r", "270"});
  }
}

}  // namespace
}  // namespace triview
