// scribo's pieces: units, automatic comments, step names, the sample on the
// screen, and a step that cannot be written.
#include "scribo/entry.h"

#include <gtest/gtest.h>

#include <cmath>

#include "lib/loader.h"
#include "lib/sampleio.h"
#include "scribo/showsample.h"
#include "scribo/units.h"
#include "tests/support/diskfull.h"
#include "tests/support/scenario.h"
#include "tests/support/scripted.h"

namespace scribo {
namespace {

using qx::test::Count;
using qx::test::Has;
using qx::test::Talk;

TEST(ScriboUnits, FactorsOfTheSixAnswers) {
  // A factor of 0 marks an answer that is none of the six. The negative factors belong to the
  // units of magnetization.
  const std::pair<int, float> cases[] = {{1, 1},     {2, -1},    {3, 0.001f}, {4, -1000},
                                         {5, 1e-9f}, {6, -0.001f}, {0, 0},    {7, 0}, {255, 0}};
  for (const auto& [answer, factor] : cases) EXPECT_FLOAT_EQ(UnitFactor(answer), factor) << answer;
  // A magnetization becomes a moment through the volume.
  EXPECT_FLOAT_EQ(TypedMoment(UnitFactor(6), 11e-6f, 250), 2.75e-6f);
  // A positive factor leaves the volume out: 150 * 0.001 = 0.15.
  EXPECT_FLOAT_EQ(TypedMoment(UnitFactor(3), 11e-6f, 150), 0.15f);
  // The factor's sign selects the volume and does not enter the product: -2 * 1000 * 11e-6 =
  // -0.022, still negative like the typed value.
  EXPECT_FLOAT_EQ(TypedMoment(UnitFactor(4), 11e-6f, -2), -0.022f);
}

// Three answers are refused before the 2 is taken, so the prompt appears four times.
TEST(ScriboUnits, AnswersOutsideOneToSixAreAskedAgain) {
  float factor = 0;
  const std::string out = Talk("0\n7\n300\n2\n", [&](qx::Console& c) { factor = AskUnits(c); });
  EXPECT_FLOAT_EQ(factor, -1);
  EXPECT_EQ(Count(out, "Input the units you will enter. (default =  6 ) : "), 4u);
}

TEST(ScriboComments, FallsAndRisesOfTheMagnetization) {
  // The ratio is to the step before. Exactly half is not yet a fall, and a rise needs more than
  // 1.1 times: 10 to 11 passes without comment, 10 to 12 is marked.
  const std::pair<float, const char*> cases[] = {
      {0.4f, "< 50%"}, {0.5f, ""}, {1.0f, ""}, {1.1f, ""}, {1.2f, "MAGN ^"}};
  for (const auto& [ratio, comment] : cases) {
    qx::StepTable t(100);
    t[1].mag = 10;
    t[2].mag = 10 * ratio;
    EXPECT_EQ(AutomaticComment(t, 2), comment) << ratio;
    EXPECT_EQ(AutomaticComment(t, 1), "");  // the first step has none
  }
}

// A doubtful name is questioned and may be kept; one of the wrong length is refused outright and
// asked again, which counts neither as a question nor as an annulment. Typing 999 returns false
// and leaves the remembered name as it was.
TEST(ScriboStepName, SuspectNamesAreQuestionedAndAnnulled) {
  struct Case {
    const char* remembered;
    const char* answers;
    bool given;
    const char* name;
    std::size_t questions, annulled;
  } cases[] = {
      {"", "t480\n", true, "T480", 0, 0},
      {"", "M080\n", true, "M080", 0, 0},
      {"", "nrm\n", true, "NRM", 0, 0},
      {"", "V123\n", true, "V123", 0, 0},
      {"", "V000\n\n", true, "V000", 1, 0},      // no level: asked, yes by default
      {"", "X480\nN\nT480\n", true, "T480", 1, 1},
      {"", "\nY\n", true, "", 1, 0},           // the first step has no name to repeat
      {"T480", "\n", true, "T480", 0, 0},      // Enter repeats the last name
      {"T480", "T4800\nT500\n", true, "T500", 0, 0},
      {"T480", "999\n", false, "T480", 0, 0},
  };
  for (const Case& c : cases) {
    // AskStepName changes this string in place, so each case works on its own copy and the table
    // keeps the name from before the call.
    std::string remembered = c.remembered;
    bool given = false;
    const std::string out =
        Talk(c.answers, [&](qx::Console& con) { given = AskStepName(con, 3, remembered); });
    EXPECT_EQ(given, c.given) << c.answers;
    EXPECT_EQ(remembered, c.name) << c.answers;
    EXPECT_EQ(Count(out, "Usually 'T' or 'M' and 3 digits, e.g., T480 or M080\n"
                         "Step well-written? (Y/N, default = Y) : "),
              c.questions) << out;
    EXPECT_EQ(Count(out, "\nAnnulled\n"), c.annulled) << out;
    // The default in the prompt is the name remembered before the answer, hence the case's value
    // and not the updated string.
    EXPECT_TRUE(Has(out, "\n-------------------------\nType '999' to exit\n\nDemag Step 3  (default: " +
                             std::string(c.remembered) + ") : "))
        << out;
    // The scripted answers must be enough: this marker would mean that a question was asked beyond
    // the last of them.
    EXPECT_FALSE(Has(out, "<end of input>")) << out;
  }
  std::string name = "T480";
  EXPECT_TRUE(Has(Talk("T4800\nT500\n", [&](qx::Console& con) { AskStepName(con, 3, name); }),
                  "T4800\n>>> Less than 4 characters, e.g., T480 or M080)\n\n"));
}

qx::StepTable Sample(int steps) {
  qx::StepTable t(100);
  t.header.name = "PAGE";
  t.header.identification = "pages";
  t.count = static_cast<std::int16_t>(steps);
  for (int n = 1; n <= steps; ++n) {
    // Adding 100 and dropping the first digit pads to two places: step 1 gives 101, then "S01".
    // This holds up to step 99.
    t[n].name = "S" + std::to_string(100 + n).substr(1);
    t[n].x = 1e-6f;
    // The derived values follow from x, so it has to be set first. Here 1e-6 Am² over 10e-6 m³
    // gives the 0.1 A/m that the expected rows show.
    qx::RecomputeStep(t, n);
  }
  return t;
}

// A lone last step is printed straight after the first 19, while two or more wait for a key. With
// no input given, a pause shows up as the end-of-input marker.
TEST(ScriboShowSample, TwentyStepsAPageWithAPauseBeforeAPageOfMoreThanOne) {
  qx::FileChoice files;
  files.current = 4;
  // 20 steps: 1-19, then 20 at once; 21: a pause after 19 (the input ends there).
  const std::string twenty = Talk("", [&](qx::Console& c) { ShowSample(c, files, Sample(20)); });
  EXPECT_TRUE(twenty.starts_with("\n 4. PAGE    pages\n"
                                 " α=  0.0   ß=  0.0   s=  0.0   d=  0.0   v=10.0E-6m3\n"
                                 "STEP║ Xc [Am²]  Yc [Am²]  Zc [Am²]║ MAG[A/m]║ Dg [°] Ig ║ Ds [°] Is ║ α95║\n"
                                 "S01 ║ 1.00E-06  0.00E+00  0.00E+00║ 1.00E-01║  0.0   0.0║  0.0   0.0║ 0.0║\n"))
      << twenty;
  EXPECT_TRUE(Has(twenty, "S19 ║"));
  // The first heading follows a single line break, so the double one can match only the heading
  // repeated before step 20.
  EXPECT_TRUE(Has(twenty, "\n\nSTEP║"));
  EXPECT_TRUE(twenty.ends_with("\nS20 ║ 1.00E-06  0.00E+00  0.00E+00║ 1.00E-01║  0.0   0.0║  0.0   0.0║ 0.0║\n"))
      << twenty;
  const std::string more = Talk("", [&](qx::Console& c) { ShowSample(c, files, Sample(21)); });
  EXPECT_TRUE(Has(more, "S19 ║ 1.00E-06  0.00E+00  0.00E+00║ 1.00E-01║  0.0   0.0║  0.0   0.0║ 0.0║\n"
                        "<end of input>"))
      << more;
}

TEST(ScriboEntry, AFullDiskLosesOnlyTheStepBeingWritten) {
  qx::test::TempDir dir;
  const std::string file_text =
      "id\r\nFULL      a=  0.0   b=  0.0   s=  0.0   d=  0.0   v=10.0E-6m3\r\nSTEP\r\n"
      "NRM   1.00E-05  0.00E+00  0.00E+00  1.00E+00   0.0   0.0   0.0   0.0  0.0 \r\n";
  // The file already holds one step, NRM, which has to survive the failed write unchanged.
  qx::test::WriteFile(dir / "FULL.QXD", file_text);
  ScriboState state;
  state.files.path = dir.path().string() + "/";
  state.unit_factor = 1;
  int error = 0;
  std::string detail;
  Talk("FULL\nT100\n1e-6\n0\n0\n\n\n", [&](qx::Console& c) {
    // The error is caught inside the callback, so Talk returns normally and the checks below can
    // run. Its number and detail are copied out because the exception ends with the handler.
    try {
      CartesianEntry(c, state, qx::test::DiskWithRoomFor(20));
    } catch (const qx::RunTimeError& e) {
      error = e.number();
      detail = e.detail();
    }
  });
  // The number starts at 0, so a run that raises no error fails here too.
  EXPECT_EQ(error, qx::err::kDiskFull);
  EXPECT_EQ(detail, "Step T100 was not written; the steps before it are kept.");
  // The comparison is of the whole text, so even a partly written line for T100 would show.
  EXPECT_EQ(qx::test::ReadFile(dir / "FULL.QXD"), file_text);
  EXPECT_EQ(state.table.count, 1);  // memory agrees with the file
}

}  // namespace
}  // namespace scribo
