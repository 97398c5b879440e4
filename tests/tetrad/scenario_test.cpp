// tetrad as a user meets it: scripted answers through the real program in
// a folder of sample files, and the page files it leaves under PLOT/.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/plotscenario.h"
#include "tests/support/scenario.h"
#include "tests/support/scenariotable.h"

namespace tetrad {
namespace {

namespace fs = std::filesystem;
using qx::test::Count;
using qx::test::Has;
using qx::test::ReadFile;
using qx::test::TempDir;
using qx::test::WriteFile;

const fs::path kExamples = fs::path(QX_SOURCE_DIR) / "examples";

// Protocol 1, suffix QXD, the plot folder by its default.
const std::string kStart = "1\n\n\n";
// ... then the coordinate system by its default, and do-all or not.
const std::string kAll = kStart + "\nY\n", kOneByOne = kStart + "\nN\n";

const std::string kNoMore = ">>>>> NO MORE FILES <<<<<<\n";

// Where a band's title line starts: (x0 + 0.5, 2) cm, x0 = 0.4, 6.4, ...
std::string TitleMove(int picture) {
  return "pu; pa " + std::to_string(250 + 400 * 6 * picture - 2040) + " , 1079 ;";
}

std::string Example(const std::string& file) { return ReadFile(kExamples / file); }

std::vector<std::pair<std::string, std::string>> Samples(int count) {
  std::vector<std::pair<std::string, std::string>> files;
  for (int i = 1; i <= count; ++i) files.emplace_back("S" + std::to_string(i) + ".QXD", Example("TH01.QXD"));
  return files;
}

using Case = qx::test::PlotScenario;

std::vector<Case> Cases() {
  return {
      {"DoAllOverNineSamplesFillsTwoPagesAndOneBandOfTheThird",
       Samples(9),
       kAll + "Y\n",
       {"Do all .QXD files? (Y/N, default = N) : Y\n\nT E R R A V E C   P L O T\n"
        "page1: Picture 1  of 4.\n\nR E A D   I N   F I L E\n\n 1. S1\n",
        "page1: Picture 4  of 4.\n", " 4. S4\n", "page2: Picture 1  of 4.\n", " 8. S8\n",
        "page3: Picture 1  of 4.\n", " 9. S9\n", "page3: Picture 2  of 4.\n", kNoMore,
        "page3: Picture 3  of 4.\n", kNoMore, "page3: Picture 4  of 4.\n", kNoMore,
        "Quit? (Y/N, default = N) : Y\n"},
       {"File name .HPG", "Sample Name", "Enter 'M'"},
       {{"page1.HPG", {"lbS1    ", "lbS4    ", TitleMove(4)}},
        {"page2.HPG", {"lbS5    ", "lbS8    "}},
        {"page3.HPG", {"lbS9    ", TitleMove(1)}, {TitleMove(2), "lbS1    "}}},
       {"page4.HPG"},
       true},
      {"DoAllOverEightSamplesLeavesAThirdPageOfTheDateAlone",
       Samples(8),
       kAll + "Y\n",
       {" 8. S8\n", "page3: Picture 1  of 4.\n", kNoMore, kNoMore, kNoMore, kNoMore,
        "Quit? (Y/N, default = N) : Y\n"},
       {},
       {{"page2.HPG", {"lbS8    "}}, {"page3.HPG", {}, {"E UP"}, 1}},
       {"page4.HPG"},
       true},
      {"MAtTheSecondPictureLeavesItsBandEmpty",
       Samples(2),
       kOneByOne + "\nS1\nM\nS2\nS1\nY\n",
       {"File name .HPG (default: page1) : \n",
        "page1: Picture 1  of 4.  Enter 'M' for blank sample\n", "page1: Picture 2  of 4.",
        "page1: Picture 3  of 4.", "page1: Picture 4  of 4.", "Quit? (Y/N, default = N) : Y\n"},
       {},
       {{"page1.HPG",
         {TitleMove(1), TitleMove(3), TitleMove(4), "lbS2    "},
         {TitleMove(2)}}},
       {},
       true},
      {"EveryPictureBlankWritesTheDateAloneAndTheNextPageIsAskedFor",
       Samples(1),
       kOneByOne + "\nM\nM\nM\nM\nN\nMINE\nM\nM\nM\nM\nY\n",
       {"File name .HPG (default: page1) : \n", "Quit? (Y/N, default = N) : N\n",
        "File name .HPG (default: page2) : MINE\n", "Quit?"},
       {},
       {{"page1.HPG", {}, {}, 1}, {"MINE.HPG", {}, {}, 1}},
       {"page2.HPG"}},
      {"ANameOfMoreThanEightCharactersIsAskedAgain",
       Samples(1),
       kOneByOne + "TOOLONGNAME\n\nM\nM\nM\nM\nY\n",
       {"File name .HPG (default: page1) : TOOLONGNAME\nLess than 8 characters\n"
        "File name .HPG (default: page1) : \n"},
       {},
       {{"page1.HPG"}},
       {"TOOLONGNAME.HPG", "TOOLONGN.HPG"}},
      {"AnEarlierPageOfTheSameNameIsReplaced",
       {{"S1.QXD", Example("TH01.QXD")}, {"PLOT/Page1.hpg", "old page"}},
       kAll,
       {"Quit?"},
       {},
       {{"Page1.hpg", {"in;ip;sc;", "lbS1    "}, {"old page"}}},
       {"page1.HPG"}},
      {"DoAllReportsASampleItCannotReadAndTheNextFileTakesItsPicture",
       {{"A1.QXD", Example("TH01.QXD")},
        {"B2.QXD", "only the identification\r\n"},
        {"C3.QXD", Example("TH01.QXD").substr(0, Example("TH01.QXD").find("NRM"))},
        {"D4.QXD", Example("TH01.QXD")}},
       kAll,
       {" 1. A1\n", "page1: Picture 2  of 4.\n", " 2. B2\n",
        ">>>>>>   E R R O R    62    <<<<<<", "page1: Picture 2  of 4.\n", " 3. C3\n",
        ">>> C3 is empty. \n", "page1: Picture 2  of 4.\n", " 4. D4\n",
        "page1: Picture 3  of 4.\n", kNoMore, "Quit?"},
       {},
       {{"page1.HPG", {"lbA1    ", "lbD4    ", TitleMove(2)}, {"lbB2", "lbC3", TitleMove(3)}}}},
      {"OneAtATimeASampleThatCannotBeReadIsAskedForAgain",
       {{"A1.QXD", Example("TH01.QXD")}, {"B2.QXD", "only the identification\r\n"}},
       kOneByOne + "\nB2\nA1\nM\nM\nM\nY\n",
       {"page1: Picture 1  of 4.", ">>>>>>   E R R O R    62    <<<<<<",
        "page1: Picture 1  of 4.", "page1: Picture 2  of 4.", "Quit?"},
       {},
       {{"page1.HPG", {"lbA1    ", TitleMove(1)}, {TitleMove(2)}}}},
      {"APlotFolderThatCannotBeMadeStopsDoAllAfterTwoPagesAndCostsNoSample",
       {{"S1.QXD", Example("TH01.QXD")}, {"PLOT", "a file"}},
       kAll + "N\n\nY\n",
       {"T E R R A V E C   P L O T\n", ">>>>>>   E R R O R    76    <<<<<<\nPath not found\n",
        "T E R R A V E C   P L O T\n",
        "No plot folder: PLOT/.\n", ">>>>>>   E R R O R    76    <<<<<<\nPath not found\n",
        ">>> Two pages in a row could not be written: do-all stopped.\n",
        "Quit? (Y/N, default = N) : N\n", "File name .HPG (default: page3) : \n",
        "Quit? (Y/N, default = N) : Y\n"},
       {" 1. S1", "Picture"},
       {},
       {},
       true},
  };
}

class TetradScenario : public ::testing::TestWithParam<Case> {};

TEST_P(TetradScenario, ShowsAndWritesWhatTheUserExpects) {
  qx::test::RunPlotScenario(QX_BIN_TETRAD, GetParam());
}

INSTANTIATE_TEST_SUITE_P(Cases, TetradScenario, ::testing::ValuesIn(Cases()),
                         [](const auto& info) { return std::string(info.param.name); });

// The answers g, Geo and G all give geographic diagrams; X is asked again.
TEST(TetradProgram, TheCoordinateAnswerIsTakenByItsFirstLetter) {
  const struct {
    std::string answers;
    const char* caption;
  } cases[] = {{"g\n", "lbGeographic\x03"},    {"Geo\n", "lbGeographic\x03"},
               {"G\n", "lbGeographic\x03"},    {"X\nG\n", "lbGeographic\x03"},
               {"c\n", "lbCore\x03"},          {"\n", "lbStratigraphic\x03"}};
  const std::string prompt = "Coordinate System [C:core, G:geographic, S:stratigraphic] (default: S) : ";
  for (const auto& c : cases) {
    TempDir dir;
    WriteFile(dir / "S1.QXD", Example("TH01.QXD"));
    const auto r = qx::test::Run(QX_BIN_TETRAD, kStart + c.answers + "Y\n", {.cwd = dir.path()});
    const std::string plot = ReadFile(dir / "PLOT" / "page1.HPG");
    // The Zijderveld diagram's caption and the stereonet's.
    EXPECT_EQ(Count(plot, c.caption), 2u) << c.answers;
    EXPECT_EQ(Count(r.out, prompt), c.answers.starts_with("X") ? 2u : 1u) << c.answers;
  }
}

TEST(TetradProgram, BannerOfNineteenFramedLines) {
  const auto lines = qx::test::PlotBannerOf(QX_BIN_TETRAD);
  ASSERT_EQ(lines.size(), 19u);
  EXPECT_TRUE(lines[3].starts_with("@        T E T R A D   based on TRIVIEW:"));
  EXPECT_EQ(lines[3].find("version 3.1  15/I/1991"), 44u);  // column 45
  EXPECT_TRUE(lines[3].ends_with("1991     @"));
  EXPECT_EQ(lines[4], "@        -----------" + std::string(51, ' ') + "@");
}

TEST(TetradProgram, TheEndOfInputAtAnyQuestionEndsTheProgram) {
  TempDir dir;
  WriteFile(dir / "S1.QXD", Example("TH01.QXD"));
  qx::test::ExpectEveryCutEnds(QX_BIN_TETRAD, dir.path(),
                               kOneByOne + "NAME\nS1\nM\nM\nM\nN\n\nM\nM\nM\nM\nY\n");
}

}  // namespace
}  // namespace tetrad
