// triview as a user meets it: scripted answers through the real program in
// a folder of sample files, and the plot files it leaves. On a pipe a key
// question takes one byte and the other questions a line.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/plotscenario.h"
#include "tests/support/scenario.h"
#include "tests/support/scenariotable.h"

namespace triview {
namespace {

namespace fs = std::filesystem;
using qx::test::Has;
using qx::test::ReadFile;
using qx::test::TempDir;
using qx::test::WriteFile;

const fs::path kExamples = fs::path(QX_SOURCE_DIR) / "examples";

// Protocol 1, suffix QXD, the susceptibility folder and the plot folder
// by their defaults.
const std::string kStart = "1\n\n\n\n";
// The six-diagram page, projection 0, dashed lines; then do-all or not.
const std::string kSixAll = "0\n0YY", kSixOneByOne = "0\n0YN";

std::string Example(const std::string& file) { return ReadFile(kExamples / file); }

// A sample file of `steps` steps named T001, T002, ...
std::string ManySteps(int steps) {
  const std::string sample = Example("TH01.QXD");
  const std::size_t first = sample.find("NRM"), second = sample.find("T100");
  std::string text = sample.substr(0, first);
  const std::string line = sample.substr(second + 4, sample.find('\n', second) - second - 3);
  for (int i = 1; i <= steps; ++i) {
    char name[8];
    std::snprintf(name, sizeof name, "T%03d", i % 1000);
    text += name + line;
  }
  return text;
}

using Case = qx::test::PlotScenario;

std::vector<std::pair<std::string, std::string>> Copies(const std::string& example,
                                                        std::initializer_list<const char*> names) {
  std::vector<std::pair<std::string, std::string>> files;
  for (const char* name : names) files.emplace_back(std::string(name) + ".QXD", Example(example));
  return files;
}

std::vector<Case> Cases() {
  const std::string menu =
      "\nWhat do you want to plot:\n"
      "All (0): Zijderveld Core, Geo, Strati; Stereograph Geo, Strati; Intensity\n"
      "Zijderveld : (1) Core; (2) Geographic; (3) Stratigraphic coordinates\n"
      "Stereograph: (4) Core; (5) Geographic; (6) Stratigraphic coordinates\n"
      "Intensity vs Step (7)                option (default =  0 ) : ";
  return {
      {"EnterAtEveryQuestionPlotsTheSixDiagramsOneSampleAtATime",
       Copies("TH01.QXD", {"TH01"}),
       kStart + "\n\n\n\nTH01\n\nM\nY\n",
       {" 1 *.QXD files found\n",
        "\nIf there is susceptibility data (.QXS files),\n"
        "                 what is the path? (default: ./QXS/) : \n"
        "No *.QXS files in this directory\n\n"
        "Path for plot files [.HPG] ('.' for local directory) (default: PLOT/) : \n",
        menu + "\n\nOrthogonal Plot Projection:   0:  N,N       1:  N,UP\n" + std::string(35, ' ') +
            "\u2514\u2500E,UP        \u2514\u2500E,E\nWhich projection? (default: 0) : 0\n"
            "\nAllow dashed lines? (Y/N, default = Y) : Y\n"
            "\nDo all *.QXD files in the directory? (Y/N, default = N) : N\n"
            "\nT E R R A V E C   P L O T\n\nR E A D   I N   F I L E\n",
        "File name .HPG (default: TH01) : \n", "R E A D   I N   F I L E",
        "Quit? (Y/N, default = N) : Y\n"},
       {},
       {{"TH01.HPG", {"ANGULAR UNCERTAINTY", "lbE UP\x03", "lt 2 ,  1.0000;", "Geographic Coordinates"}}},
       {},
       true},
      {"AnOptionOutsideTheMenuRepeatsOnlyTheQuestion",
       {},
       kStart + "9\n-1\n7\nYN",
       {menu + "9\n                option (default =  0 ) : -1\n"
               "                option (default =  0 ) : 7\n\nAllow dashed lines?"},
       {"Which projection?"}},
      {"DoAllOverThreeSamplesWritesThreeFilesAndEndsWithoutQuit",
       Copies("TH01.QXD", {"AF01", "TH01", "TH02"}),
       kStart + kSixAll,
       {" 1. AF01\n", " 2. TH01\n", " 3. TH02\n",
        ">>>>> NO MORE FILES <<<<<<\nPages written: 3   Samples skipped: 0\n"},
       {"Quit?", "Sample Name", "File name .HPG"},
       {{"AF01.HPG", {"lbAF01    "}}, {"TH01.HPG"}, {"TH02.HPG"}},
       {},
       true},
      {"DoAllAfterTheFifthSampleStartsWithTheSixth",
       Copies("TH01.QXD", {"S1", "S2", "S3", "S4", "S5", "S6", "S7"}),
       kStart + "7\nYNS5\n\nM\nN\n7\nYY",
       {"File name .HPG (default: S5)", "Quit?", " 6. S6\n", " 7. S7\n",
        ">>>>> NO MORE FILES <<<<<<\nPages written: 2   Samples skipped: 0\n"},
       {" 1. S1", " 4. S4"},
       {{"S5.HPG", {"M/M"}, {"ANGULAR"}}, {"S6.HPG"}, {"S7.HPG"}},
       {"S1.HPG", "S4.HPG"}},
      {"ASusceptibilityFileTakesTheGeographicZijderveldsPlace",
       {{"S12.QXD", Example("TH01.QXD")}, {"S13.QXD", Example("TH01.QXD")},
        {"QXS/S12.QXS", Example("QXS/TH01.QXS")}},
       kStart + kSixAll,
       {" 1 *.QXS files found\n", "Pages written: 2"},
       {},
       {{"S12.HPG", {"SUSCEPTIBILITY", "lbStratigraphic Coordinates"}, {"lbGeographic Coordinates"}},
        {"S13.HPG", {"lbGeographic Coordinates"}, {"SUSCEPTIBILITY"}}}},
      {"SantaCruzFilesHaveNoSusceptibilityQuestion",
       {{"SC01.SRT", Example("SC01.SRT")}},
       "2\n\n\n" + kSixAll + "\n\n\n",
       {" 1 *.SRT files found\n\nPath for plot files", "Sample #", "Pages written: 1"},
       {"susceptibility"},
       {{"SC01.HPG", {"lbSC01A    ", "lbGeographic Coordinates"}, {"SUSCEPTIBILITY"}}}},
      {"APlotNameOfMoreThanEightCharactersIsAskedAgain",
       Copies("TH01.QXD", {"TH01"}),
       kStart + "7\nYNTH01\nTOOLONGNAME\n\nM\nY\n",
       {"File name .HPG (default: TH01) : TOOLONGNAME\nLess than 8 characters\n"
        "File name .HPG (default: TH01) : \n"},
       {},
       {{"TH01.HPG"}},
       {"TOOLONGNAME.HPG", "TOOLONGN.HPG"}},
      {"AnEarlierPlotOfTheSameNameIsReplaced",
       {{"TH01.QXD", Example("TH01.QXD")}, {"PLOT/th01.hpg", "old plot"}},
       kStart + "7\nYNTH01\n\nM\nY\n",
       {"Quit?"},
       {},
       {{"th01.hpg", {"in;ip;sc;"}, {"old plot"}}},
       {"TH01.HPG"}},
      {"DoAllReportsTheSamplesItCannotReadAndGoesOn",
       {{"AF01.QXD", Example("AF01.QXD")},
        {"BIG.QXD", ManySteps(601)},
        {"EMPTY.QXD", Example("TH01.QXD").substr(0, Example("TH01.QXD").find("NRM"))},
        {"TH01.QXD", Example("TH01.QXD")},
        {"TRUNC.QXD", "only the identification\r\n"}},
       kStart + kSixAll,
       {" 2. BIG\n", "A sample holds at most 600 steps; this one has 601.\n",
        ">>>>>>   E R R O R    9    <<<<<<", " 3. EMPTY\n>>> EMPTY is empty. \n", " 4. TH01\n",
        " 5. TRUNC\n", ">>>>>>   E R R O R    62    <<<<<<",
        ">>>>> NO MORE FILES <<<<<<\nPages written: 2   Samples skipped: 3\n"},
       {"Sample Name", "Quit?"},
       {{"AF01.HPG"}, {"TH01.HPG"}},
       {"BIG.HPG", "EMPTY.HPG", "TRUNC.HPG"},
       true},
      {"APlotFileThatCannotBeWrittenStopsDoAllWithTheBanner",
       {{"AF01.QXD", Example("AF01.QXD")}, {"TH01.QXD", Example("TH01.QXD")}, {"PLOT", "a file"}},
       kStart + kSixAll,
       {" 1. AF01\n",
        "Not written: PLOT/AF01.HPG. Pages written: 0   Samples skipped: 0\n",
        ">>>>>>   E R R O R    76    <<<<<<\nPath not found\n", menu},
       {" 2. TH01", "NO MORE FILES"}},
      {"AnErrorWhilePlottingLeavesNoFileAndTheNextPlotIsWritten",
       {{"BIG.QXD", ManySteps(550)}},
       kStart + kSixOneByOne + "BIG\nFIRST\n" + "1\n1YNBIG\n\nM\nY\n",
       {"The plots show at most 501 steps; this sample has 550.\n",
        ">>>>>>   E R R O R    9    <<<<<<\nSubscript out of range\n", menu,
        "File name .HPG (default: BIG)", "Quit?"},
       {},
       {{"BIG.HPG", {"lbE E\x03", "Core Coordinates"}}},
       {"FIRST.HPG"}},
      {"DoAllNamesAPlotAfterASampleOfALongName",
       Copies("TH01.QXD", {"LONGSAMPLE"}),
       kStart + kSixAll,
       {" 1. LONGSAMPLE\n", "Pages written: 1"},
       {"Less than 8"},
       {{"LONGSAMPLE.HPG"}}},
  };
}

class TriviewScenario : public ::testing::TestWithParam<Case> {};

TEST_P(TriviewScenario, ShowsAndWritesWhatTheUserExpects) {
  qx::test::RunPlotScenario(QX_BIN_TRIVIEW, GetParam());
}

INSTANTIATE_TEST_SUITE_P(Cases, TriviewScenario, ::testing::ValuesIn(Cases()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TriviewProgram, BannerOfNineteenFramedLines) {
  const auto lines = qx::test::PlotBannerOf(QX_BIN_TRIVIEW);
  ASSERT_EQ(lines.size(), 19u);
  EXPECT_EQ(lines[3].find("T R I V I E W"), 9u);
  EXPECT_EQ(lines[3].find("version 3.3  14/VI/1995"), 43u);  // column 44
  EXPECT_TRUE(lines[3].ends_with("1995     @"));
  EXPECT_EQ(lines[4], "@        -------------" + std::string(49, ' ') + "@");
}

TEST(TriviewProgram, TheEndOfInputAtAnyQuestionEndsTheProgram) {
  TempDir dir;
  WriteFile(dir / "TH01.QXD", Example("TH01.QXD"));
  qx::test::ExpectEveryCutEnds(QX_BIN_TRIVIEW, dir.path(), kStart + "0\n1YNTH01\nNAME\nM\nN\n7\nYY");
}

}  // namespace
}  // namespace triview
