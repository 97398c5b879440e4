// tetrad's page: the date first and a pen for it, the places of the four
// bands and their diagrams, and a page of four example samples compared
// with its committed copy and read by hp2xx.
#include "tetrad/page.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "lib/coordsys.h"
#include "lib/sampleio.h"
#include "tests/diagrams/plotted.h"
#include "tests/support/golden.h"
#include "tests/support/hp2xx.h"
#include "tests/support/scenario.h"
#include "tests/support/scenariotable.h"

namespace tetrad {
namespace {

namespace fs = std::filesystem;
using qx::diagrams::test::Labels;
using qx::diagrams::test::Moves;

const fs::path kExamples = fs::path(QX_SOURCE_DIR) / "examples";
const char* const kFour[] = {"AF01", "AF02", "GC01", "TH01"};

qx::StepTable Example(const std::string& name) {
  std::ifstream in = qx::OpenSample(kExamples / (name + ".QXD"));
  qx::StepTable t;
  qx::ReadQxd(in, t);
  t.header.name = name;
  return t;
}

// The page of the samples, band by band (an empty name: a blank band).
std::string Page(const std::vector<std::string>& samples, int system = qx::kStratigraphic) {
  qx::hpgl::PlotState state;
  std::ostringstream file;
  qx::hpgl::Plotter plot(state, file);
  BeginPage(plot, "06-14-1995");
  for (std::size_t k = 0; k < samples.size(); ++k)
    if (!samples[k].empty()) DrawBand(plot, Example(samples[k]), static_cast<int>(k) + 1, system);
  return file.str();
}

TEST(BeginPage, PenOneIsChosenBeforeTheDateAtTheBottomRightCorner) {
  // 25 x 19 cm from the default P1 (250, 279): the corner at (10250, 7879).
  EXPECT_EQ(Page({}),
            "in;ip;sc;di  0.0000,  1.0000;ip 250 , 279 , 10250 , 7879 ;\r\n"
            "sc;sp 1 ;pu; pa 10250 , 7879 ;\r\n"
            "si  0.1000,  0.1440;cp -9.6670,  0.0000;\r\n"
            "lb06-14-1995\x03\r\n");
}

TEST(DrawBand, EachBandHasItsTitleStepListAndThreeDiagramsAtItsPlace) {
  const std::string plot = Page({"", "TH01"});
  // Band 2 starts 6.4 cm down: the title 0.5 cm below that, the step list
  // 0.82 cm, the diagrams 0.9 cm, at 2, 7.8 and 13.6 cm across, 5.3 cm each.
  qx::test::ExpectInOrder(plot, {"sp 2 ;si  0.2000,  0.2880;pu; pa 3010 , 1079 ;\r\nlbTH01    ",
                                 "sp 1 ;si  0.0900,  0.1296;pu; pa 3138 , 1079 ;\r\nlbNRM  \x03\r\nlbT100 \x03",
                                 "ip 3170 , 1079 , 5290 , 3199 ;", "lbE UP\x03",
                                 "lbStratigraphic\x03\r\nlb Coordinates     Scale =\x03",
                                 "ip 3170 , 3399 , 5290 , 5519 ;", "lbStratigraphic\x03\r\ncp;lbCoordinates",
                                 "ip 3170 , 5719 , 5290 , 7839 ;", "lbMAX\x03"});
  // The whole step list in one line, one label a step.
  const std::vector<std::string> labels = Labels(plot);
  const qx::StepTable t = Example("TH01");
  ASSERT_GT(labels.size(), static_cast<std::size_t>(t.count) + 2);
  EXPECT_EQ(labels[2], "NRM  ");
  EXPECT_EQ(labels[1 + t.count], t[t.count].name + " ");
  // The band's moves stay between its title line and the next band's,
  // 6.9 and 12.9 cm down the page.
  for (const auto& m : Moves(plot.substr(plot.find("lbTH01")))) {
    EXPECT_GE(m.x, 3010) << m.x;
    EXPECT_LT(m.x, 5410) << m.x;
  }
}

TEST(PageGolden, APageOfFourExampleSamplesIsTheCommittedOne) {
  qx::test::ExpectGolden(qx::test::GoldenFile("tetrad-four-examples.hpg"),
                         Page({kFour[0], kFour[1], kFour[2], kFour[3]}));
}

TEST(PageHp2xx, Hp2xxReadsEveryCommandOfAPageOfFourSamples) {
  qx::test::TempDir dir;
  const fs::path hpg = dir / "tetrad-four-examples.hpg";
  qx::test::WriteFile(hpg, Page({kFour[0], kFour[1], kFour[2], kFour[3]}, qx::kGeographic));
  // Turned a quarter turn, as the page is read; 150 dots an inch.
  qx::test::ExpectReadByHp2xx(hpg, dir / "tetrad-four-examples.png", {"-d", "150", "-r", "270"});
}

}  // namespace
}  // namespace tetrad
