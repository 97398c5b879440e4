#include "orthex/dirfile.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <limits>

#include "tests/orthex/fit_fixture.h"
#include "lib/rinput.h"
#include "lib/textfmt.h"
#include "tests/support/diskfull.h"
#include "tests/support/scenario.h"

namespace orthex {
namespace {

namespace fs = std::filesystem;
using qx::test::ReadFile;
using qx::test::TempDir;
using qx::test::WriteFile;
using test::Scripted;
using test::TableOf;

// The heading of the listing: its character 127 is passed to the screen as it is.
constexpr const char* kHeading =
    "Sample  Code      Steps   N   Dg    Ig    Ds    Is     \u2302        Comment\n";

// Runs the test in a fresh working directory, where the direction file goes.
struct InTempDir : ::testing::Test {
  InTempDir() : previous(fs::current_path()) { fs::current_path(dir.path()); }
  ~InTempDir() override { fs::current_path(previous); }
  TempDir dir;
  fs::path previous;
};

// Six steps T100 to T600 along the core direction (30, 45), decaying
// towards an offset; the sample is turned by alpha 10 and tilted by a dip
// of 20 towards strike 120.
qx::StepTable SampleAB1234() {
  qx::SampleHeader h;
  h.name = "AB1234";
  h.alpha = 10;
  h.strike = 120;
  h.dip = 20;
  const qx::Vec3 u = qx::ToCartesian(30, 45, 1e-6f), offset{1e-6f, -2e-6f, 0.5e-6f};
  return TableOf({offset + u * 6, offset + u * 5, offset + u * 4, offset + u * 3,
                  offset + u * 2, offset + u * 1},
                 h);
}

TEST_F(InTempDir, LineFitOfSixStepsWritesTheExampleLine) {
  const qx::StepTable steps = SampleAB1234();
  FitState fit;
  Scripted fit_dialogue("1\n6\n");
  FitLine(fit_dialogue.console, steps, fit);
  Scripted s("first component\n");
  WriteDirection(s.console, "ORTHEX", "AB1234", steps, fit);
  EXPECT_EQ(ReadFile("ORTHEX.DIR"),
            "AB1234 Dir Kir T100-T600  6  40.0  45.0  46.6  64.5   0.0       first component\r\n");
  EXPECT_EQ(s.Output(), "Commentary? [Q to return without writing] (default: ) : first component\n");
}

TEST(DirectionLineTest, Columns) {
  auto steps = TableOf({{1, 0, 0}, {1, 1, 0}, {1, 1, 1}, {0, 1, 1}});
  steps[3].name = "M080";
  FitState fit;
  fit.direction[2] = {359.96f, -89.9f};
  fit.direction[3] = {7.25f, 12.34f};
  fit.error = 2.06f;
  fit.kappa = 25.34f;
  fit.alpha95 = 4.21f;
  const struct {
    const char *name, *code, *first_name;
    int first, last;
    const char* line;
  } cases[] = {
      {"AB1234", "Dir Kir", "T100", 2, 4,
       "AB1234 Dir Kir T200-T400  3 360.0 -89.9   7.3  12.3   2.1       c"},
      {"AB1234", " GC Kir", "    ", 1, 3,
       "AB1234  GC Kir  NRM-M080  3 360.0 -89.9   7.3  12.3   2.1       c"},
      {"AB1234", "DirOKir", "", 1, 2,
       "AB1234 DirOKir  NRM-T200  2 360.0 -89.9   7.3  12.3   2.1       c"},
      {"AB1234", "Point ", "T100", 3, 3,
       "AB1234 Point   M080       1 360.0 -89.9   7.3  12.3   2.1       c"},
      {"ABCDEFGH", "DirFish", "T100", 1, 4,
       "ABCDEFGDirFish T100-T400  4 360.0 -89.9   7.3  12.3   25.3  4.2 c"},
  };
  for (const auto& c : cases) {
    steps[1].name = c.first_name;
    fit.code = c.code;
    fit.first = static_cast<std::int16_t>(c.first);
    fit.last = static_cast<std::int16_t>(c.last);
    EXPECT_EQ(qx::FormatDirectionLine(DirectionRecordOf(c.name, steps, fit, "c")), c.line)
        << c.code;
  }
}

// Columns from 1, as the readers of the file take them.
double Column(const std::string& line, int from, int to) {
  return qx::NumericValue(line.substr(static_cast<std::size_t>(from - 1),
                                      static_cast<std::size_t>(to - from + 1)));
}

TEST(DirectionLineTest, ValuesTooWideKeepTheColumns) {
  qx::StepTable steps;
  steps.count = 150;
  for (int i = 1; i <= 150; ++i) steps[i].name = "T" + std::to_string(i);
  FitState fit;
  fit.code = "DirFish";
  fit.first = 1;
  fit.last = 150;
  const struct {
    float kappa, alpha95, error;
  } cases[] = {{12345.6f, 123.4f, 1234.5f}, {2.5e7f, 180, 99999}, {3.4e38f, 100, 1e12f}};
  for (const auto& c : cases) {
    fit.kappa = c.kappa;
    fit.alpha95 = c.alpha95;
    fit.error = c.error;
    for (const char* code : {"DirFish", "Dir Kir"}) {
      fit.code = code;
      const std::string line = qx::FormatDirectionLine(DirectionRecordOf("S1", steps, fit, "note"));
      ASSERT_EQ(line.size(), 68u) << line;
      EXPECT_EQ(line.substr(64), "note") << line;
      EXPECT_EQ(line.substr(15, 10), "T1  -T150 ") << line;
      EXPECT_EQ(Column(line, 26, 27), 99) << line;  // the nearest N that fits
      for (int blank : {28, 34, 40, 46, 52, 59, 64}) EXPECT_EQ(line[blank - 1], ' ') << line;
      if (fit.code == "DirFish") {
        EXPECT_NEAR(Column(line, 53, 58), c.kappa, c.kappa * 0.01) << line;
        EXPECT_NEAR(Column(line, 60, 63), c.alpha95, 0.5) << line;
      } else {
        EXPECT_NEAR(Column(line, 53, 57), c.error, c.error * 0.01) << line;
      }
    }
  }
}

TEST(DirectionLineTest, FieldsHoldTheirWidth) {
  const struct {
    float value;
    const char *picture, *field;
  } cases[] = {{12345.6f, "####.#", " 12346"}, {2.5e7f, "####.#", "2.50E7"},
               {123.4f, "##.#", " 123"},      {180, "##.#", " 180"},
               {150, "##", "99"},             {-1234.5f, "###.#", "-1235"},
               {9999.9f, "####.#", "9999.9"}, {-12345678, "###.#", "-12E6"}};
  for (const auto& c : cases) EXPECT_EQ(qx::FixedField(c.value, c.picture), c.field) << c.value;
}

TEST(DirectionLineTest, TinyAlpha95StillMarksAFisherLine) {
  qx::StepTable steps = TableOf({{1, 0, 0}, {1, 0, 0}});
  FitState fit;
  fit.code = "DirFish";
  fit.first = 1;
  fit.last = 2;
  fit.kappa = 5e7f;
  const struct {
    float alpha95;
    const char* field;
  } cases[] = {{0.04f, " .04"},   {0.004f, ".004"}, {3e-5f, "3E-5"},
               {0.0005f, "5E-4"}, {0.045f, ".045"}, {0.06f, " 0.1"},
               {-0.01f, "-.01"}};  // not a fit's, but a file's
  for (const auto& c : cases) {
    fit.alpha95 = c.alpha95;
    const std::string line = qx::FormatDirectionLine(DirectionRecordOf("S", steps, fit, ""));
    EXPECT_EQ(line.substr(59, 4), c.field) << c.alpha95;
  }
}

TEST(DirectionLineTest, NoNumberIsNotWritten) {
  for (float bad : {std::numeric_limits<float>::quiet_NaN(),
                    std::numeric_limits<float>::infinity()})
    EXPECT_EQ(qx::test::ErrorNumberOf([&] { qx::FixedField(bad, "###.#"); }), qx::err::kOverflow);
}

TEST(DirectionLineTest, ConstraintLine) {
  const qx::ConstraintDirection c{{12.3f, -4.5f}, {200, 33.3f}};
  EXPECT_EQ(qx::FormatConstraintLine("AB1234", 1, c),
            "AB1234 GC con2               12.3  -4.5 200.0  33.3 ");
}

// A great circle with its two constraints.
FitState ConstrainedCircle() {
  FitState fit;
  fit.code = " GC Kir";
  fit.first = 1;
  fit.last = 3;
  fit.direction[2] = {10, 20};
  fit.direction[3] = {11, 21};
  fit.error = 3;
  fit.constrained = true;
  fit.constraint[0][2] = {100, 0};
  fit.constraint[0][3] = {101, 1};
  fit.constraint[1][2] = {280, 0};
  fit.constraint[1][3] = {281, -1};
  return fit;
}

TEST_F(InTempDir, GreatCircleWithConstraintsWritesThreeLinesAndListsOne) {
  const auto steps = TableOf({{1, 0, 0}, {0, 1, 0}, {0, 0, 1}});
  Scripted s("\n");
  WriteDirection(s.console, "SITE", "B7", steps, ConstrainedCircle());
  EXPECT_EQ(ReadFile("SITE.DIR"),
            "B7      GC Kir T100-T300  3  10.0  20.0  11.0  21.0   3.0       \r\n"
            "B7     GC con1              100.0   0.0 101.0   1.0 \r\n"
            "B7     GC con2              280.0   0.0 281.0  -1.0 \r\n");
  Scripted list("");
  ListDirectionFile(list.console, "SITE");
  EXPECT_EQ(list.Output(),
            std::string(kHeading) +
                "B7      GC Kir T100-T300  3  10.0  20.0  11.0  21.0   3.0       \n");
}

TEST_F(InTempDir, QuitWritesNothingAndAppendsFollowOneAnother) {
  const auto steps = TableOf({{1, 0, 0}, {0, 1, 0}, {0, 0, 1}});
  FitState fit = ConstrainedCircle();
  fit.constrained = false;
  for (const char* q : {"q\n", "Q\n"}) {
    Scripted s(q);
    WriteDirection(s.console, "ORTHEX", "B7", steps, fit);
  }
  EXPECT_FALSE(fs::exists("ORTHEX.DIR"));
  WriteFile("orthex.dir", "old line\r\n");  // an existing file, found without regard to case
  for (const char* comment : {"one\n", "two\n"}) {
    Scripted s(comment);
    WriteDirection(s.console, "ORTHEX", "B7", steps, fit);
  }
  const auto lines = qx::test::Lines(ReadFile("orthex.dir"));
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], "old line");
  EXPECT_EQ(lines[1].substr(64), "one");
  EXPECT_EQ(lines[2].substr(64), "two");
  EXPECT_FALSE(fs::exists("ORTHEX.DIR") && !fs::equivalent("ORTHEX.DIR", "orthex.dir"));
}

TEST_F(InTempDir, AValueThatCannotBeWrittenLeavesTheFileAsItWas) {
  const auto steps = TableOf({{1, 0, 0}, {0, 1, 0}, {0, 0, 1}});
  FitState fit = ConstrainedCircle();
  fit.error = std::numeric_limits<float>::quiet_NaN();
  Scripted s("x\n");
  EXPECT_EQ(qx::test::ErrorNumberOf([&] { WriteDirection(s.console, "ORTHEX", "B7", steps, fit); }),
            qx::err::kOverflow);
  EXPECT_FALSE(fs::exists("ORTHEX.DIR"));
}

TEST_F(InTempDir, AFullDiskLeavesNoFragmentForTheNextWriteToMergeWith) {
  const auto steps = TableOf({{1, 0, 0}, {0, 1, 0}, {0, 0, 1}});
  FitState fit = ConstrainedCircle();
  Scripted first("first\n");
  WriteDirection(first.console, "ORTHEX", "B7", steps, fit);
  const std::string before = ReadFile("ORTHEX.DIR");
  // The disk fills inside the first constraint line of the second group.
  const qx::WriteBytes filling = qx::test::DiskWithRoomFor(80);
  Scripted full("second\n");
  EXPECT_EQ(qx::test::ErrorNumberOf(
                [&] { WriteDirection(full.console, "ORTHEX", "B7", steps, fit, filling); }),
            qx::err::kDiskFull);
  EXPECT_EQ(ReadFile("ORTHEX.DIR"), before);
  Scripted next("third\n");
  WriteDirection(next.console, "ORTHEX", "B7", steps, fit);
  EXPECT_EQ(ReadFile("ORTHEX.DIR"),
            before + "B7      GC Kir T100-T300  3  10.0  20.0  11.0  21.0   3.0       third\r\n"
                     "B7     GC con1              100.0   0.0 101.0   1.0 \r\n"
                     "B7     GC con2              280.0   0.0 281.0  -1.0 \r\n");
}

TEST_F(InTempDir, ListingAMissingFileIsFileNotFound) {
  Scripted s("");
  EXPECT_EQ(qx::test::ErrorNumberOf([&] { ListDirectionFile(s.console, "NOTHERE"); }),
            qx::err::kFileNotFound);
}

TEST_F(InTempDir, ListingPausesAfterTwentyLines) {
  std::string file;
  for (int i = 1; i <= 45; ++i) {
    file += "S" + std::to_string(i) + "\r\n";
    if (i % 10 == 5)  // constraint lines are neither shown nor counted
      file += "S      GC con1              100.0   0.0 101.0   1.0 \r\n"
              "S      GC con2              280.0   0.0 281.0  -1.0 \r\n";
  }
  WriteFile("LONG.DIR", file);
  const std::string heading = kHeading;
  std::string page1 = heading, page2 = heading, page3 = heading;
  for (int i = 1; i <= 20; ++i) page1 += "S" + std::to_string(i) + "\n";
  for (int i = 21; i <= 40; ++i) page2 += "S" + std::to_string(i) + "\n";
  for (int i = 41; i <= 45; ++i) page3 += "S" + std::to_string(i) + "\n";
  const std::string question = "      continue? (Y/N, default = Y) : ";

  Scripted all("\ny");
  ListDirectionFile(all.console, "long");
  EXPECT_EQ(all.Output(), page1 + question + "Y\n" + page2 + question + "Y\n" + page3);

  Scripted stop("n");
  ListDirectionFile(stop.console, "LONG");
  EXPECT_EQ(stop.Output(), page1 + question + "N\n");
}

TEST(ChooseDirectionFileTest, UpperCasedAndAtMostEightCharacters) {
  Scripted s("sitefile9\nsite9\n");
  std::string name = "ORTHEX";
  ChooseDirectionFile(s.console, name);
  EXPECT_EQ(name, "SITE9");
  EXPECT_EQ(s.Output(),
            "Output file name [.DIR] (default: ORTHEX) : sitefile9\n"
            "Less than 8 characters\n"
            "Output file name [.DIR] (default: ORTHEX) : site9\n");  // never the refused name
  Scripted keep("\n");
  ChooseDirectionFile(keep.console, name);
  EXPECT_EQ(name, "SITE9");
}

// The O and L commands of the option loop.
TEST(OrthexDirectionFileCommands, ListMissingFileThenChooseAnotherAndList) {
  TempDir dir;
  WriteFile(dir / "site3.dir",
            "B7      GC Kir T100-T300  3  10.0  20.0  11.0  21.0   3.0       \r\n"
            "B7     GC con1              100.0   0.0 101.0   1.0 \r\n"
            "B7     GC con2              280.0   0.0 281.0  -1.0 \r\n"
            "B8     Dir Kir T100-T600  6  40.0  45.0  46.6  64.5   0.0       x\r\n");
  qx::test::RunOptions options;
  options.cwd = dir.path();
  options.args = {"/s:e", "/d:1"};  // straight to the direction-file name
  const auto r = qx::test::Run(QX_BIN_ORTHEX, "\nLOsite3\nL", options);
  EXPECT_EQ(r.status, 0);
  EXPECT_NE(r.out.find(">>>>>>   E R R O R    53    <<<<<<\n"
                       "File not found (verify the name)\n"),
            std::string::npos);
  EXPECT_NE(r.out.find("Option (default: R) : O\n"
                       "Output file name [.DIR] (default: ORTHEX) : site3\n"),
            std::string::npos);
  EXPECT_NE(r.out.find("Option (default: R) : L\n"
                       "Sample  Code      Steps   N   Dg    Ig    Ds    Is     \u2302        Comment\n"
                       "B7      GC Kir T100-T300  3  10.0  20.0  11.0  21.0   3.0       \n"
                       "B8     Dir Kir T100-T600  6  40.0  45.0  46.6  64.5   0.0       x\n"),
            std::string::npos)
      << r.out;
}

}  // namespace
}  // namespace orthex
