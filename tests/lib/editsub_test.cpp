#include "lib/editsub.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "lib/loader.h"
#include "lib/sampleio.h"
#include "lib/textfmt.h"
#include "tests/support/scenario.h"
#include "tests/support/scripted.h"

namespace qx {
namespace {

using test::Count;
using test::Has;
using test::ReadFile;
using test::Talk;
using test::TempDir;

// A sample of steps T010, T020, ... with a flat bedding, in a folder of
// its own, and the editor run on it with a scripted user. Keys are single
// bytes, line answers end with "\n".
class EditorTest : public ::testing::Test {
 protected:
  EditorTest() {
    files.path = dir.path().string() + "/";
    files.protocol = 1;
    files.sample = "AB12";
    t.header.name = "AB12";
    t.header.identification = "editor test";
    t.header.alpha = 10;
    t.header.beta = 20;
    t.header.volume = 10.8e-6f;
  }

  void Steps(int count) {
    t.count = static_cast<std::int16_t>(count);
    for (int n = 1; n <= count; ++n) {
      t[n] = Step{};
      t[n].name = "T" + std::string(n < 10 ? "0" : "") + std::to_string(10 * n);
      t[n].x = 1e-6f * static_cast<float>(n);
      t[n].y = -2e-7f;
      t[n].z = 3e-7f;
      RecomputeStep(t, n);
    }
  }

  std::filesystem::path File() const { return dir / "ab12.qxd"; }

  // The sample written to its file, as the editor finds it.
  void Saved() {
    WriteSample(File(), t);
    files.names = {"AB12"};
    files.current = 1;
  }

  std::string Edit(const std::string& answers) {
    return Talk(answers, [&](Console& c) { EditSample(c, files, t, form); });
  }

  TempDir dir;
  FileChoice files;
  StepTable t;
  OrientationForm form = OrientationForm::kStored;
};

TEST_F(EditorTest, StepsComeTenToAPageAfterAFirstPageOfNine) {
  struct Case {
    int steps;
    std::string answers;
    std::size_t pages;
  } cases[] = {{0, "N0\n", 1}, {9, "N0\n", 1}, {10, "N0\n0\n", 2}, {20, "N0\n0\n0\n", 3}};
  for (const Case& c : cases) {
    Steps(c.steps);
    const std::string out = Edit(c.answers);
    EXPECT_EQ(Count(out, "   ║ PAL║ Xc [Am²]  Yc [Am²]  Zc [Am²]║ MAG[A/m]║ Dg [°] Ig ║ Ds [°] Is ║ α95║"),
              c.pages) << c.steps;
    EXPECT_EQ(Count(out, "Modify which line [0 for the next screen] (default =  0 ) : "),
              c.pages - 1) << c.steps;
    EXPECT_EQ(Count(out, "Modify which line [0 to finish] (default =  0 ) : 0\n"), 1u) << c.steps;
    EXPECT_FALSE(Has(out, "<end of input>")) << out;
  }
  // The second page of ten steps holds step 10 alone.
  Steps(10);
  const std::string out = Edit("N0\n0\n");
  const std::string second = out.substr(out.find("for the next screen]"));
  EXPECT_TRUE(Has(second, " 10║T100║")) << second;
  EXPECT_FALSE(Has(second, "  9║")) << second;
}

TEST_F(EditorTest, StepLinesShowEveryColumnAndTheCommentOnTheRule) {
  Steps(1);
  t[1].comment = "cracked";
  const std::string out = Edit("N0\n");
  EXPECT_TRUE(Has(out, "\n  1║T010║ 1.00E-06 -2.00E-07  3.00E-07║" +
                           Using("##.##^^^^", {t[1].mag}) + "║" +
                           Using("###.# ###.#║###.# ###.#║", {t[1].dg, t[1].ig, t[1].ds, t[1].is}) +
                           " 0.0║\n"
                           "───╫────╫─comment: cracked────────────╫─────────╫───────────╫───────────╫────╢\n"))
      << out;
}

TEST_F(EditorTest, DipFormIsShownEditedAndRemembered) {
  EXPECT_FLOAT_EQ(StrikeOfBdda(45), 315);
  EXPECT_FLOAT_EQ(StrikeOfBdda(100), 10);
  t.header.strike = 300;
  EXPECT_FLOAT_EQ(DipForm(t.header).bdda, 30);

  const std::string out = Edit("CYB45\nF0\nN");
  EXPECT_TRUE(Has(out, " α= 10.0   ß= 20.0   s=300.0   d=  0.0   v=10.8E-6m3\n"
                       "Modify these parameters? (Y/N, or C for cdda,cd,bdda,bd) (default: N) : C\n"
                       "----------------------------------------------------------\n"
                       " 0. AB12    editor test\n"
                       " cdda= 10.0   cd=-20.0   bdda= 30.0   bd=  0.0   v=10.8E-6m3\n"))
      << out;
  EXPECT_TRUE(Has(out, "Mod SampleName,ID,cdda,cd,bdda,bd,Volume, Finish? (default: F) : B\n"
                       "bdda  [°] (default =  30 ) : 45\n"));
  EXPECT_FLOAT_EQ(t.header.strike, 315);
  EXPECT_EQ(form, OrientationForm::kDip);

  // The next call starts in the dip form; bdda 100 is a strike of 10.
  const std::string again = Edit("YB100\nC30\nF0\nN");
  EXPECT_TRUE(Has(again, "----------------------------------------------------------\n"
                         " 0. AB12    editor test\n"
                         " cdda= 10.0   cd=-20.0   bdda= 45.0   bd=  0.0   v=10.8E-6m3\n"));
  EXPECT_FLOAT_EQ(t.header.strike, 10);
  EXPECT_FLOAT_EQ(t.header.beta, -30);
}

TEST_F(EditorTest, AVolumeChangeRecomputesEveryStepBeforeThePages) {
  Steps(12);
  const std::string out = Edit("YV11\nF0\n0\nN");
  for (int n = 1; n <= 12; ++n) {
    const float mag = std::sqrt(t[n].x * t[n].x + t[n].y * t[n].y + t[n].z * t[n].z) / 11e-6f;
    EXPECT_FLOAT_EQ(t[n].mag, mag) << n;
    EXPECT_TRUE(Has(out, "║" + Using("##.##^^^^", {mag}) + "║")) << n;
  }
  EXPECT_TRUE(Has(out, "volume [x10-6 m3] (default =  10.8 ) : 11\n"));
  EXPECT_FLOAT_EQ(t.header.volume, 11e-6f);
}

TEST_F(EditorTest, ErasingStepThreeOfTwelveShowsThePageAgain) {
  Steps(12);
  const std::string out = Edit("N3\nEY\n0\n0\nN");
  EXPECT_EQ(t.count, 11);
  EXPECT_EQ(t[3].name, "T040");
  EXPECT_EQ(t[11].name, "T120");
  const std::string after = out.substr(out.find("Erase line 3 , step: T030   (Y/N, default = N) : Y\n"));
  EXPECT_TRUE(Has(after, "\n  3║T040║")) << after;
  EXPECT_TRUE(Has(after, "\n  9║T100║")) << after;
  EXPECT_TRUE(Has(after, "\n 10║T110║")) << after;  // on the second page now
}

TEST_F(EditorTest, WithoutAChangeThereIsNoSaveQuestion) {
  Steps(3);
  Saved();
  const std::string before = ReadFile(File());
  for (const char* answers : {"N0\n", "YF0\n", "YA10\nF1\nS\nF0\n"}) {
    const std::string out = Edit(answers);
    EXPECT_FALSE(Has(out, "Save")) << answers;
    EXPECT_FALSE(Has(out, "<end of input>")) << out;
  }
  EXPECT_EQ(ReadFile(File()), before);
}

TEST_F(EditorTest, DecliningEitherQuestionLeavesTheFileAndKeepsTheEdit) {
  Steps(3);
  Saved();
  const std::string before = ReadFile(File());
  const std::string out = Edit("N1\nCnew\nF0\nYN");
  EXPECT_TRUE(Has(out, "Save (in .QXD format)? (Y/N, default = N) : Y\n"
                       "ATTENTION: The old .QXD file will be lost.\n"
                       "Confirm by entering 'Y' again (Y/N, default = N) : N\n"));
  EXPECT_EQ(ReadFile(File()), before);
  EXPECT_EQ(t[1].comment, "new");

  const std::string no = Edit("N1\nCnewer\nF0\nN");
  EXPECT_FALSE(Has(no, "ATTENTION"));
  EXPECT_EQ(ReadFile(File()), before);
}

TEST_F(EditorTest, SavingReplacesTheFileReadUnderItsOwnName) {
  Steps(3);
  Saved();
  Edit("N1\nX0.02\n0.001\nF0\nYY");
  EXPECT_FLOAT_EQ(t[1].x, 0.001f);
  EXPECT_GT(t[1].mag, 90);  // recomputed from the new moment
  std::size_t files_in_folder = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(dir.path()))
    ++files_in_folder;
  EXPECT_EQ(files_in_folder, 1u);  // no AB12.qxd beside ab12.qxd
  const std::vector<std::string> lines = test::Lines(ReadFile(File()));
  ASSERT_EQ(lines.size(), 6u);
  EXPECT_EQ(lines[2].substr(0, 5), " PAL ");
  EXPECT_EQ(lines[3].substr(0, 14), "T010  1.00E-03");
}

TEST_F(EditorTest, MomentsOutsideTheirLimitsAreAskedAgain) {
  Steps(1);
  const std::string out = Edit("N1\nX0.02\n-0.02\n0.01\nF0\nN");
  EXPECT_EQ(Count(out, "X [Am²] (default =  1E-06 ) : "), 3u);
  EXPECT_FLOAT_EQ(t[1].x, 0.01f);
}

TEST_F(EditorTest, SuspectStepNamesAreQuestioned) {
  struct Case {
    const char* answers;  // after "S"
    const char* question; // "" when none is asked
    const char* name;
  } cases[] = {
      {"t480\n", "", "T480"},
      {"NRM\n", "", "NRM"},
      {"X480\nN" "M080\n", "Step correctly written? (Y/N, default = N) : N\n", "M080"},
      {"T000\nY", "Step correctly written? (Y/N, default = N) : Y\n", "T000"},
      {"V123\nY", "Step correctly written? (Y/N, default = N) : Y\n", "V123"},
      {" \n\n", "Step correctly written? (Y/N, default = Y) : Y\n", " "},
      {"T4800\nT48\n", "", "T48"},
  };
  for (const Case& c : cases) {
    Steps(1);
    const std::string out = Edit(std::string("N1\nS") + c.answers + "F0\nN");
    EXPECT_EQ(t[1].name, c.name) << c.answers;
    if (*c.question) EXPECT_TRUE(Has(out, c.question)) << out;
    else EXPECT_FALSE(Has(out, "correctly written")) << out;
    EXPECT_FALSE(Has(out, "<end of input>")) << out;
  }
  Steps(1);
  EXPECT_TRUE(Has(Edit("N1\nST4800\nT48\nF0\nN"),
                  "Step (default: T010) : T4800\n>>> Less than 4 characters, e.g., T480 or M080)\n"
                  "Step (default: T010) : T48\n"));
}

TEST_F(EditorTest, ANewNameThatExistsIsWrittenOnlyAfterTheOverwriteQuestion) {
  Steps(2);
  Saved();
  test::WriteFile(dir / "B2.QXD", "other sample\r\n");
  const std::string out = Edit("YNb2\nNc3\nF0\nYY");
  EXPECT_TRUE(Has(out, "Sample Name (default: AB12) : b2\n"
                       ">>> B2 already exists.\n"
                       "Overwrite the old sample with this one? (Y/N, default = N) : N\n"
                       "Sample Name (default: AB12) : c3\n"));
  EXPECT_EQ(ReadFile(dir / "B2.QXD"), "other sample\r\n");
  EXPECT_TRUE(std::filesystem::exists(dir / "C3.QXD"));
  EXPECT_TRUE(std::filesystem::exists(File()));  // the old name keeps its file
  EXPECT_EQ(files.sample, "C3");
  EXPECT_EQ(files.names, (std::vector<std::string>{"AB12", "C3"}));
  EXPECT_EQ(files.current, 2);
}

TEST_F(EditorTest, APartialOrNamelessSampleIsNeverSaved) {
  Steps(2);
  Saved();
  const std::string before = ReadFile(File());
  t.partial = true;
  EXPECT_TRUE(Has(Edit("N1\nCx\nF0\n"),
                  "\n>>> Only part of the file was read: the sample is not saved.\n"));
  t.partial = false;
  t.header.name.clear();
  EXPECT_TRUE(Has(Edit("N1\nCy\nF0\n"), "\n>>> The sample has no name: it is not saved.\n"));
  EXPECT_EQ(ReadFile(File()), before);
}

TEST_F(EditorTest, TheSavedFileIsTheOneReadOrTheQxdBesideAnotherFormat) {
  test::WriteFile(File(), "x");
  EXPECT_EQ(SaveTarget(files, t.header), File());
  files.protocol = 3;
  files.suffix = "DAT";
  test::WriteFile(dir / "AB12.DAT", "x");
  EXPECT_EQ(SaveTarget(files, t.header), File());  // the .QXD there, whatever its case
  t.header.name = "NEW";
  EXPECT_EQ(SaveTarget(files, t.header), dir / "NEW.QXD");
}

TEST(EditValueTest, RangesAndUnchangedValues) {
  struct Case {
    float value;
    const char* answers;
    bool changed;
    float result;
  } cases[] = {
      {100, "\n", false, 100},        // Enter keeps the value
      {400, "\n", false, 400},        // even one outside the limits
      {100, "500\n-1\n10\n", true, 10},
      {100, "100\n", false, 100},
  };
  for (const Case& c : cases) {
    float value = c.value;
    bool changed = false;
    Talk(c.answers, [&](Console& con) { changed = EditValue(con, value, "alpha  [\xF8]", 0, 360); });
    EXPECT_EQ(changed, c.changed) << c.answers;
    EXPECT_FLOAT_EQ(value, c.result) << c.answers;
  }
}

}  // namespace
}  // namespace qx
