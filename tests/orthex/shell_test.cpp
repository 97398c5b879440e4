/*
 * Checks how orthex starts, takes commands and quits. ParseCommandLine is tested directly on
 * option strings, while the other tests run the built program on typed input and compare its
 * screen text. Each run gets a fresh folder, so no samples are found there. The inputs follow the
 * order of the questions: screen type, protocol, suffix, direction file name, then commands.
 * Screen type and commands are single keys, while names end with Enter.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "orthex/cmdline.h"
#include "tests/support/scenario.h"
#include "tests/support/scenariotable.h"

namespace orthex {
namespace {

using qx::test::Count;

qx::test::RunResult RunOrthex(const std::string& input) {
  return qx::test::RunInFreshFolder(QX_BIN_ORTHEX, input);
}

TEST(OrthexCommandLine, OptionsInAnyOrderAndCase) {
  // An empty optional stands for an option that was absent or refused, which leaves the program to
  // ask or to keep its default.
  struct Case {
    const char* line;
    std::optional<std::string> screen;
    std::optional<std::int16_t> protocol;
    std::optional<std::string> name, suffix;
  };
  const Case cases[] = {
      {"", {}, {}, {}, {}},
      {"/s:e /d:2", "E", 2, {}, {}},
      {"/D:2 /S:C", "C", 2, {}, {}},
      {"/S:X", {}, {}, {}, {}},           // not a screen type: asked
      {"/D:4", {}, {}, {}, {}},           // not on the command line
      {"/D:0", {}, {}, {}, {}},
      {"/d:3", {}, 3, {}, {}},
      {"/F:B12.SRT", {}, {}, "B12", "SRT"},
      {"/f:ab12.qxd /s:h", "H", {}, "AB12", "QXD"},
      {"/F:AB12", {}, {}, "AB12", {}},    // no point: suffix kept
      {"/F:", {}, {}, {}, {}},
      {"/", {}, {}, {}, {}},
  };
  // Letters come back in upper case whatever was typed, and a file name is split at its point:
  // ab12.qxd gives AB12 and QXD.
  for (const Case& c : cases) {
    const CommandLine got = ParseCommandLine(c.line);
    EXPECT_EQ(got.screen_type, c.screen) << c.line;
    EXPECT_EQ(got.protocol, c.protocol) << c.line;
    EXPECT_EQ(got.sample_name, c.name) << c.line;
    EXPECT_EQ(got.suffix, c.suffix) << c.line;
  }
}

TEST(OrthexProgram, BannerMenuHelpAndQuit) {
  // The Enter after E answers the protocol menu and the next one the suffix. ?, Q and Y then act
  // at once, with no Enter between them.
  const auto r = RunOrthex("E\n\nORTHEX\n?QY");
  EXPECT_EQ(r.status, 0);
  const auto lines = qx::test::Lines(r.out);
  ASSERT_GT(lines.size(), 21u);
  // 21 framed lines of 72 columns.
  EXPECT_EQ(lines[0], std::string(72, '@'));
  EXPECT_EQ(lines[1], std::string(72, '@'));
  EXPECT_EQ(lines[19], std::string(72, '@'));
  EXPECT_EQ(lines[20], std::string(72, '@'));
  for (int i = 2; i < 19; ++i) {
    ASSERT_EQ(lines[i].size(), 72u) << i;
    EXPECT_EQ(lines[i].front(), '@');
    EXPECT_EQ(lines[i].back(), '@');
  }
  EXPECT_EQ(lines[3], "@        O R T H E X                       version 3.4  18/VI/1993     @");
  EXPECT_EQ(lines[5],
            "@    command line options: /S:screentype /D:datatype /F:filename       @");
  EXPECT_EQ(lines[21],
            "Screen type ['C'=CGA, 'H'=HERCULES, 'E'=EGA/VGA] (default: E) : E");
  EXPECT_EQ(lines[32], "Output file name [.DIR] (default: ORTHEX) : ORTHEX");
  EXPECT_EQ(Count(r.out, "P R I N C I P A L   M E N U"), 2u);  // start-up and help
  EXPECT_EQ(Count(r.out, "H E L P"), 1u);
  EXPECT_NE(r.out.find("[Output File (.DIR), Read file, *Zijderveld, *Stereograph,\n"
                       " Edit, Directory & Data Format, Look at .DIR file, ?help, Quit]?\n"
                       "                                     Option (default: R) : ?"),
            std::string::npos);
  EXPECT_NE(r.out.find("-----------------------------------------------\n"
                       "Quit the program? (Y/N, default = N) : Y"),
            std::string::npos);
}

TEST(OrthexProgram, DecliningToQuitShowsTheOptionLineAgain) {
  // N declines the first Q. The Enter after the second Q takes the default N, so the option line
  // comes a third time before the input ends.
  const auto r = RunOrthex("E\n\nORTHEX\nQNQ\n");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(Count(r.out, "Quit the program?"), 2u);
  EXPECT_EQ(Count(r.out, "Option (default: R)"), 3u);
}

TEST(OrthexProgram, ScreenTypeIsAskedUntilItIsOneOfThree) {
  // The x is refused and the question repeated; the c that follows is accepted and shown as C.
  const auto r = RunOrthex("xc\n\nORTHEX\nQY");
  EXPECT_EQ(Count(r.out, "Screen type ['C'=CGA, 'H'=HERCULES, 'E'=EGA/VGA] (default: E) : "), 2u);
  EXPECT_NE(r.out.find("(default: E) : C\n"), std::string::npos);
}

// Each entry holds a name, the typed input, texts that must appear, texts that must not and, if
// needed, command-line arguments. In the last entry three Enters finish the start-up questions,
// and the fourth repeats the default command R.
std::vector<qx::test::Scenario> Cases() {
  return {
      {"CommandLineSkipsTheScreenTypeQuestionAndTheProtocolMenu",
       "\nQY",
       {"No *.QXD files in this directory", "Output file name [.DIR]"},  // suffix kept
       {"Screen type", "Data Protocol"},
       {"/s:e", "/d:2"}},
      {"DirectionFileNameIsUpperCasedAndAtMost8Characters",
       "E\n\ntoolongname\nsite3\nQY",
       {"Less than 8 characters\n"
        "Output file name [.DIR] (default: ORTHEX) : site3"},
       {}},
      {"EnterRepeatsTheDefaultCommandAndEndOfInputEnds",
       "E\n\n\n\n",
       {"Option (default: R) : R"},
       {}},
  };
}

// Adds nothing of its own: it gives the parameterised test a suite name and one Scenario per run.
class OrthexScenario : public ::testing::TestWithParam<qx::test::Scenario> {};

TEST_P(OrthexScenario, ShowsWhatTheUserExpects) { RunScenario(QX_BIN_ORTHEX, GetParam()); }

INSTANTIATE_TEST_SUITE_P(Cases, OrthexScenario, ::testing::ValuesIn(Cases()),
                         qx::test::ScenarioName);

}  // namespace
}  // namespace orthex
