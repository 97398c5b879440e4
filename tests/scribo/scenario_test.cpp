// scribo run as a user would: the dialogue, the sample file it writes, and
// orthex reading that file back.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "tests/support/golden.h"
#include "tests/support/scenario.h"
#include "tests/support/scenariotable.h"

namespace {

using qx::test::Count;
using qx::test::Has;
using qx::test::Lines;
using qx::test::OutputIn;
using qx::test::ReadFile;
using qx::test::TempDir;
using qx::test::WriteFile;

// Enter at the units question: 6, mA/m.
const std::string kUnits6 = "\n";

// Option C or P, then a new sample of that name with the default header:
// open, identification, alpha, beta, strike, dip, volume 11, values OK.
std::string NewSample(char option, const std::string& name) {
  return option + name + "\n" + std::string(8, '\n');
}

// One step: name, three numbers, alpha95 and comment as Enter.
std::string Step(const std::string& name, const std::string& a, const std::string& b,
                 const std::string& c) {
  return name + "\n" + a + "\n" + b + "\n" + c + "\n\n\n";
}

const std::string kLeave = "999\nQY";

// The step lines of a sample file (line 4 on).
std::vector<std::string> StepLines(const TempDir& dir, const std::string& file) {
  const std::vector<std::string> lines = Lines(ReadFile(dir / file));
  return lines.size() > 3 ? std::vector<std::string>(lines.begin() + 3, lines.end())
                          : std::vector<std::string>{};
}

TEST(ScriboProgram, BannerUnitsMenuHelpAndQuit) {
  TempDir dir;
  const std::string out = OutputIn(dir, QX_BIN_SCRIBO, "\n?QY");
  const auto lines = Lines(out);
  ASSERT_GT(lines.size(), 19u);
  for (int i : {0, 1, 17, 18}) EXPECT_EQ(lines[i], std::string(72, '@')) << i;
  for (int i = 2; i < 17; ++i) {
    ASSERT_EQ(lines[i].size(), 72u) << i;
    EXPECT_EQ(lines[i].front(), '@');
    EXPECT_EQ(lines[i].back(), '@');
  }
  EXPECT_EQ(lines[3], "@        S C R I B O                   version 3.2   18/VI/1993        @");
  EXPECT_EQ(lines[4], "@        -----------                                                   @");
  EXPECT_EQ(lines[6], "@        Hand entry of paleomagnetic demagnetization                   @");
  EXPECT_EQ(lines[7], "@        data to produce .QXD files.                                   @");
  EXPECT_TRUE(Has(out, "@@@@\n\n\nNo *.QXD files in this directory\n\n\n"
                       "NOTE: Data may be entered in any one of a number of units\n"
                       "      but the are converted to Am2 in the data files.\n"
                       "         1:       Am2           (moment)\n"
                       "         2:       A/m           (magnetization)\n"
                       "         3:       emu           (moment)\n"
                       "         4:     emu/cm3         (magnetization)\n"
                       "         5:1E-9Am2 or 1E-6emu   (moment)\n"
                       "         6:mA/m or 1E-6emu/cm3  (magnetization)\n"
                       "Input the units you will enter. (default =  6 ) : \n"
                       "\n  P R I N C I P A L   M E N U  \n"
                       "Cartesian Data Entry (X,Y,Z)\n"
                       "Polar Data Entry (D,I,M)\n"
                       "Edit sample\n"
                       "change Directory\n"
                       "? help\n"
                       "Quit\n"
                       "\n"
                       "The program asks for data in CORE COORDINATES.  If you are entering data in\n"
                       "GEOGRAPHIC COORDINATES, then set core orientation parameters ALPHA and BETA\n"
                       "to zero.\n"
                       "\n"
                       "Option [Cartesian Data Entry, Polar Data Entry, Edit, Directory, ?help, Quit]?\n" +
                       std::string(42, ' ') + " (default: C) : ?\n\nH E L P\n"))
      << out;
  EXPECT_EQ(Count(out, "P R I N C I P A L   M E N U"), 2u);
  EXPECT_TRUE(out.ends_with("(default: ?) : Q\n\n-----------------------------------------------\n"
                            "Quit the program? (Y/N, default = N) : Y\n"))
      << out;
}

std::vector<qx::test::Scenario> Cases() {
  return {
      {"EmuOf150IsTooLargeAndAskedAgain",
       "3\n" + NewSample('C', "N1") + "T100\n150\n0.05\n0\n0\n\n\n" + kLeave,
       {"Input the units you will enter. (default =  6 ) : 3\n",
        "Demag Step 1  (default: ) : T100\nX : 150\nX too large!\nX : 0.05\nY : 0\nZ : 0\n"},
       {}},
      {"SuspectNamesAreQuestionedAndEnterRepeatsTheLastName",
       kUnits6 + NewSample('C', "N1") + "\nN\nT480\n1\n1\n1\n\n\n" + "\n2\n2\n2\n\n\n" + kLeave,
       {"Demag Step 1  (default: ) : \n"
        "Usually 'T' or 'M' and 3 digits, e.g., T480 or M080\n"
        "Step well-written? (Y/N, default = Y) : N\n"
        "Annulled\n\n-------------------------\nType '999' to exit\n\n"
        "Demag Step 1  (default: ) : T480\n",
        "Demag Step 2  (default: T480) : \nX : 2\n"},
       {}},
      {"EditBeforeAnyDataOpensTheEmptySample",
       kUnits6 + "EN0\nQY",
       {"E D I T    S A M P L E\n"
        "----------------------------------------------------------\n"
        " 0.     study, mission, researcher\n"
        " α=  0.0   ß=  0.0   s=  0.0   d=  0.0   v=11.0E-6m3\n",
        "Modify which line [0 to finish] (default =  0 ) : 0\n\nOption [",
        "(default: E) : Q"},
       {"Save"}},
      {"DirectoryChangesTheFolderOnly",
       kUnits6 + "D\n\nQY",
       {"C H A N G E   D I R E C T O R Y\nDisk Drive [M for menu]? (default: C:) : \n"
        "Path Name  (default: ./) : \nNo *.QXD files in this directory\n\n\n"
        "D I R E C T O R Y  (*.QXD)\n"},
       {"D A T A   F O R M A T", "Data Protocol", "File name suffix"}},
      {"EndOfInputEndsTheProgram",
       kUnits6 + "CN1\n",
       {"Open new file? (Y/N, default = Y) : \n"},
       {},
       {},
       true},
  };
}

class ScriboScenario : public ::testing::TestWithParam<qx::test::Scenario> {};

TEST_P(ScriboScenario, ShowsWhatTheUserExpects) { RunScenario(QX_BIN_SCRIBO, GetParam()); }

INSTANTIATE_TEST_SUITE_P(Cases, ScriboScenario, ::testing::ValuesIn(Cases()),
                         qx::test::ScenarioName);

TEST(ScriboEntry, UnitsSixWithAVolumeOf11StoresTheMomentInAm2) {
  TempDir dir;
  OutputIn(dir, QX_BIN_SCRIBO, kUnits6 + NewSample('C', "U6") + Step("NRM", "250", "0", "0") + kLeave);
  const auto steps = StepLines(dir, "U6.QXD");
  ASSERT_EQ(steps.size(), 1u);
  EXPECT_EQ(steps[0].substr(0, 44), "NRM   2.75E-06  0.00E+00  0.00E+00  2.50E-01");
}

TEST(ScriboEntry, PolarAnglesAreAskedUntilInRangeAndDecMinus10Is350) {
  TempDir dir;
  const std::string out = OutputIn(dir, QX_BIN_SCRIBO,
                                "1\n" + NewSample('P', "P1") + "NRM\n400\n-10\n95\n45\n0.5\n1e-5\n\n\n" + kLeave);
  EXPECT_TRUE(Has(out, "Dec : 400\nDec : -10\nInc : 95\nInc : 45\nMag : 0.5\nMag too large!\nMag : 1e-5\n"))
      << out;
  const auto steps = StepLines(dir, "P1.QXD");
  ASSERT_EQ(steps.size(), 1u);
  EXPECT_EQ(steps[0].substr(45, 23), "350.0  45.0 350.0  45.0");
}

TEST(ScriboEntry, AutomaticCommentsMarkFallsAndRises) {
  TempDir dir;
  const std::string out =
      OutputIn(dir, QX_BIN_SCRIBO,
            "1\n" + NewSample('C', "AC") + Step("NRM", "1e-5", "0", "0") + Step("T100", "4e-6", "0", "0") +
                Step("T200", "4.8e-6", "0", "0") + Step("T300", "4.8e-6", "0", "0") + kLeave);
  EXPECT_EQ(Count(out, "Commentary (default: ) : \n"), 2u);
  EXPECT_EQ(Count(out, "Commentary (default: < 50%) : \n"), 1u);
  EXPECT_EQ(Count(out, "Commentary (default: MAGN ^) : \n"), 1u);
  const auto steps = StepLines(dir, "AC.QXD");
  ASSERT_EQ(steps.size(), 4u);
  EXPECT_EQ(steps[0].substr(74), "");
  EXPECT_EQ(steps[1].substr(74), "< 50%");
  EXPECT_EQ(steps[2].substr(74), "MAGN ^");
  EXPECT_EQ(steps[3].substr(74), "");
}

TEST(ScriboEntry, Answering999DropsOnlyTheStepBeingEntered) {
  // 999 at each question of the third step in turn.
  const std::vector<std::string> third = {
      "999\n", "T300\n999\n", "T300\n1\n999\n", "T300\n1\n1\n999\n",
      "T300\n1\n1\n1\n999\n", "T300\n1\n1\n1\n\n999\n"};
  for (const std::string& answers : third) {
    TempDir dir;
    const std::string out =
        OutputIn(dir, QX_BIN_SCRIBO,
              kUnits6 + NewSample('C', "A9") + Step("NRM", "3", "2", "1") + Step("T100", "2", "1", "1") +
                  answers + "CA9\n999\nQY");
    EXPECT_EQ(StepLines(dir, "A9.QXD").size(), 2u) << answers;
    // The option line follows each 999, and the sample read again has the
    // two steps.
    EXPECT_EQ(Count(out, " : 999\n\nOption ["), 2u) << out;
    EXPECT_TRUE(Has(out.substr(out.rfind("A9\n")), "Demag Step 3  (default: ")) << out;
  }
}

TEST(ScriboEntry, TheTableOfAHundredStepsLosesNothingWritten) {
  TempDir dir;
  std::string head =
      "test\r\nBIG       a=  0.0   b=  0.0   s=  0.0   d=  0.0   v=10.0E-6m3\r\n"
      "STEP  Xc (Am2)  Yc (Am2)  Zc (Am2)  MAG(A/m)   Dg    Ig    Ds    Is   a95 \r\n";
  std::string steps;
  for (int i = 0; i < 100; ++i)
    steps += "T100  1.00E-05  0.00E+00  0.00E+00  1.00E+00   0.0   0.0   0.0   0.0  0.0 \r\n";
  WriteFile(dir / "FULL.QXD", head + steps);
  WriteFile(dir / "OVER.QXD", head + steps + steps.substr(0, steps.size() / 100));
  const std::string full_before = ReadFile(dir / "FULL.QXD");
  const std::string over_before = ReadFile(dir / "OVER.QXD");
  // Four pauses while the 100 steps are shown, then the 101st step; then
  // the longer file; then E, which would not save what was read in part.
  const std::string out =
      OutputIn(dir, QX_BIN_SCRIBO, kUnits6 + "CFULL\n\n\n\n\n" + "COVER\n" + "EN1\nCx\nF0\n" +
                                    std::string("0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n") + "QY");
  EXPECT_TRUE(Has(out, "A sample holds at most 100 steps.\n\n>>>>>>   E R R O R    9    <<<<<<\n"
                       "Subscript out of range\n"))
      << out;
  EXPECT_TRUE(Has(out, "A sample holds at most 100 steps; this one has 101.\n\n"
                       ">>>>>>   E R R O R    9    <<<<<<\nSubscript out of range\n"));
  EXPECT_TRUE(Has(out, ">>> Only part of the file was read: the sample is not saved.\n"));
  EXPECT_FALSE(Has(out, "Demag Step 101"));
  EXPECT_EQ(ReadFile(dir / "FULL.QXD"), full_before);
  EXPECT_EQ(ReadFile(dir / "OVER.QXD"), over_before);
}

TEST(ScriboEntry, StepsGoToTheFileReadUnderItsOwnName) {
  TempDir dir;
  WriteFile(dir / "low.qxd",
            "test\r\nLOW       a=  0.0   b=  0.0   s=  0.0   d=  0.0   v=10.0E-6m3\r\nSTEP\r\n");
  OutputIn(dir, QX_BIN_SCRIBO, kUnits6 + "Clow\n" + Step("NRM", "1", "0", "0") + kLeave);
  EXPECT_EQ(StepLines(dir, "low.qxd").size(), 1u);
  EXPECT_FALSE(std::filesystem::exists(dir / "LOW.qxd"));
  EXPECT_FALSE(std::filesystem::exists(dir / "LOW.QXD"));
}

TEST(ScriboEditor, ErasingAStepAndSavingRewritesTheSample) {
  TempDir dir;
  const std::string out = OutputIn(
      dir, QX_BIN_SCRIBO,
      kUnits6 + NewSample('C', "ED") + Step("NRM", "3", "2", "1") + Step("T100", "2", "1", "1") +
          Step("T200", "1", "1", "1") + "999\n" + "EN2\nEY\n0\nYY" + "CED\n999\nQY");
  const std::vector<std::string> lines = Lines(ReadFile(dir / "ED.QXD"));
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[2].substr(0, 5), " PAL ");
  EXPECT_EQ(lines[3].substr(0, 4), "NRM ");
  EXPECT_EQ(lines[4].substr(0, 4), "T200");
  EXPECT_TRUE(Has(out, "Demag Step 3  (default: T200) : 999\n")) << out;  // read again: two steps
}

// The lines of the steps as scribo's sample display shows them, without
// their comments (which may run on to the next screen line).
std::vector<std::string> ShownSteps(const std::string& out) {
  const std::string bar = "║";
  std::vector<std::string> steps;
  const std::string table = out.substr(out.rfind("STEP" + bar));
  const std::vector<std::string> lines = Lines(table.substr(0, table.find("-----")));
  for (std::size_t i = 1; i < lines.size(); ++i)
    if (const auto last = lines[i].rfind(bar); last != std::string::npos)
      steps.push_back(lines[i].substr(0, last + bar.size()));
  return steps;
}

TEST(ScriboGolden, AHandTypedSampleIsTheFileFormatAndOrthexReadsTheSameValues) {
  TempDir dir;
  const std::string header = "CHAND01\n\nHand entry, 1993, QX\n123.5\n62\n40\n25\n10.8\n\n";
  OutputIn(dir, QX_BIN_SCRIBO,
        kUnits6 + header + "NRM\n-10.8\n-12.3\n5.2\n0.6\n\n" + Step("T100", "-9.6", "-11.6", "5.1") +
            Step("T200", "-4", "-5", "2") + "999\n" + "PHAND01\n" + "T300\n-10\n45\n9\n1.5\n\n" +
            "M080\n200\n-30\n2\n\non the rule\n" + kLeave);
  std::string file = ReadFile(dir / "HAND01.QXD");
  // Line 2 ends in the date and time the sample was made: left out.
  const std::regex stamp("(HAND01 [^\r]*m3)  \\d\\d-\\d\\d-\\d{4} \\d\\d:\\d\\d\r\n");
  ASSERT_TRUE(std::regex_search(file, stamp)) << file;
  qx::test::ExpectGolden(qx::test::GoldenFile("scribo-HAND01.QXD"),
                         std::regex_replace(file, stamp, "$1\r\n"));

  // orthex finds every step consistent and shows the values scribo shows.
  const std::string shown = OutputIn(dir, QX_BIN_SCRIBO, kUnits6 + "CHAND01\n999\nQY");
  const std::string read = OutputIn(dir, QX_BIN_ORTHEX, "E\n\n\nRHAND01\nEN0\nQY");
  EXPECT_FALSE(Has(read, "Warning")) << read;
  const std::vector<std::string> steps = ShownSteps(shown);
  ASSERT_EQ(steps.size(), 5u) << shown;
  for (std::size_t n = 1; n <= steps.size(); ++n)
    EXPECT_TRUE(Has(read, "\n  " + std::to_string(n) + "║" + steps[n - 1] + "\n")) << steps[n - 1];
}

}  // namespace
