#include "lib/loader.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <sstream>

#include "lib/coordsys.h"
#include "lib/qxutils.h"
#include "lib/sampleio.h"
#include "tests/support/scenario.h"
#include "tests/support/scripted.h"
#include "platform/streamconsole.h"

namespace qx {
namespace {

using test::TempDir;
using test::WriteFile;

float AngleBetween(Vec3 a, Vec3 b) {
  const float c = Dot(a, b) / std::sqrt(Dot(a, a) * Dot(b, b));
  return std::acos(std::fmin(1.0f, std::fmax(-1.0f, c))) * kDegreesPerRadian;
}

// Core directions spread over the sphere, as the steps of one sample.
const Direction kCoreDirections[] = {{10, 20}, {80, -35}, {200, 45}, {300, 5}, {150, -70}};

// A Santa Cruz sample taken with the orientation (alpha, beta).
StepTable OrientedSample(float alpha, float beta) {
  StepTable t;
  for (const Direction& d : kCoreDirections) {
    ++t.count;
    t.core(t.count).dc = d.dec;
    t.core(t.count).ic = d.inc;
    const Direction g = ToPolar(CoreToGeographic(ToCartesian(d.dec, d.inc, 1), alpha, beta));
    t[t.count].dg = g.dec;
    t[t.count].ig = g.inc;
    t[t.count].ds = g.dec;  // flat bedding
    t[t.count].is = g.inc;
    t[t.count].mag = 1;
  }
  return t;
}

TEST(LoaderTest, BothCandidatesCarryTheCoreDirectionOntoTheGeographic) {
  for (const Direction& d : kCoreDirections) {
    for (float beta : {-150.0f, -40.0f, 10.0f, 60.0f, 135.0f}) {
      const Vec3 core = ToCartesian(d.dec, d.inc, 1);
      const Vec3 geo = CoreToGeographic(core, 77, beta);
      const Direction g = ToPolar(geo);
      const Candidates k = CandidateOrientations(d.dec, d.inc, g.dec, g.inc);
      EXPECT_LT(AngleBetween(CoreToGeographic(core, k.a1, k.b1), geo), 0.05f) << beta;
      EXPECT_LT(AngleBetween(CoreToGeographic(core, k.a2, k.b2), geo), 0.05f) << beta;
    }
  }
}

// Core directions along the y axis or the vertical leave ratios of 0 / 0 in
// the formulas: the candidates stay numbers.
TEST(LoaderTest, DegenerateDirectionsGiveFiniteCandidates) {
  const float cases[][4] = {{90, 0, 0, 0}, {270, 0, 180, 0}, {0, 90, 0, 90}, {90, 0, 0, 90}};
  for (const auto& c : cases) {
    const Candidates k = CandidateOrientations(c[0], c[1], c[2], c[3]);
    for (float v : {k.a1, k.b1, k.a2, k.b2}) EXPECT_TRUE(std::isfinite(v)) << c[0] << " " << c[1];
  }
}

struct OrientationCase {
  float alpha, beta;
  const char* y_default;
  const char* z_default;
};

// The questions answered with Enter: the computed orientation stays.
TEST(LoaderTest, CoreOrientationDefaultsFollowFromTheData) {
  const OrientationCase cases[] = {
      {30, 60, " 120 ", " 30 "},
      {275, 20, " 5 ", " 70 "},     // 365 - 360
      {270, 20, " 360 ", " 70 "},   // not above 360
      {30, -40, " 120 ", " 130 "},  // a negative beta
      {200, -120, " 290 ", " 210 "},
  };
  for (const OrientationCase& c : cases) {
    StepTable t = OrientedSample(c.alpha, c.beta);
    std::istringstream in("\n\n");
    std::ostringstream out;
    {
      StreamConsole console(in, out);
      CoreOrientation(console, t);
    }
    EXPECT_EQ(out.str(),
              "CORE ORIENTATION (Default values calculated from core and in situ data)\n"
              "Y = alpha+90 (default = " + std::string(c.y_default) + ") : \n"
              "Z = 90-beta  (default = " + std::string(c.z_default) + ") : \n")
        << c.alpha << " " << c.beta;
    const float y = std::fmod(t.header.alpha + 360, 360);
    EXPECT_NEAR(y, std::fmod(c.alpha + 360, 360), 0.06f);
    EXPECT_NEAR(t.header.beta, c.beta, 0.06f);
    RebuildMoments(t);
    std::ostringstream warnings;
    {
      StreamConsole console(in, warnings);
      CheckSantaCruz(console, t);
    }
    EXPECT_EQ(warnings.str(), "");
  }
}

TEST(LoaderTest, CoreOrientationAnswersBecomeAlphaAndBeta) {
  StepTable t = OrientedSample(30, 60);
  std::istringstream in("100\n45\n");
  std::ostringstream out;
  StreamConsole console(in, out);
  CoreOrientation(console, t);
  EXPECT_FLOAT_EQ(t.header.alpha, 10);
  EXPECT_FLOAT_EQ(t.header.beta, 45);
  // An orientation the steps do not fit: each step is warned, on one line.
  t.count = 2;
  t[1].name = "NRM ";
  t[2].name = "T100";
  RebuildMoments(t);
  std::ostringstream warnings;
  {
    StreamConsole check(in, warnings);
    CheckSantaCruz(check, t);
  }
  EXPECT_EQ(warnings.str(),
            ">>> Warning: Step  1, NRM , has incompatible data.\n"
            ">>> Warning: Step  2, T100, has incompatible data.\n");
}

TEST(LoaderTest, RecomputedStepPassesTheConsistencyCheck) {
  StepTable t;
  t.header.alpha = 123;
  t.header.beta = 37;
  t.header.strike = 250;
  t.header.dip = -20;
  t.header.volume = 8e-6f;
  t.count = 1;
  t[1].x = 3e-6f;
  t[1].y = -4e-6f;
  t[1].z = 12e-6f;
  RecomputeStep(t, 1);
  EXPECT_FLOAT_EQ(t[1].mag, 13.0f / 8);
  std::istringstream in;
  std::ostringstream out;
  {
    StreamConsole console(in, out);
    CheckQxd(console, t);
  }
  EXPECT_EQ(out.str(), "");
}

// A moment whose squares overflow a single still has its magnetization.
TEST(LoaderTest, LargeMomentsAreRecomputed) {
  StepTable t;
  t.header.volume = 1e-5f;
  t.count = 1;
  t[1].x = 3e19f;
  t[1].y = 0;
  t[1].z = -4e19f;
  RecomputeStep(t, 1);
  EXPECT_FLOAT_EQ(t[1].mag, 5e24f);
  EXPECT_NEAR(t[1].ig, -53.13f, 0.01f);
}

// The reading of one file through the R command, with a scripted user.
struct Reading {
  std::string out;
  StepTable table;
  FileChoice files;
  std::optional<SampleChoice> choice;  // none at the end of input
};

Reading Read(const TempDir& dir, std::int16_t protocol, const std::string& suffix,
             const std::string& answers, ReadMode mode = ReadMode::kAsk) {
  Reading r;
  r.files.path = dir.path().string() + "/";
  r.files.protocol = protocol;
  r.files.suffix = suffix;
  r.out = test::Talk(answers, [&](Console& console) {
    ScanDirectory(console, r.files);
    r.choice = ReadInFile(console, r.files, r.table, mode);
  });
  return r;
}

const std::string kQxd =
    "id\r\nAB12      a=  0.0   b=  0.0   s=  0.0   d=  0.0   v=10.0E-6m3\r\nSTEP\r\n"
    "NRM   1.00E-05  0.00E+00  0.00E+00  1.00E+00   0.0   0.0   0.0   0.0  0.0 \r\n";

TEST(LoaderTest, ReadsTheChosenSample) {
  TempDir dir;
  WriteFile(dir / "ab12.qxd", kQxd);
  const Reading r = Read(dir, 1, "QXD", "ab12\n");
  EXPECT_EQ(r.files.sample, "AB12");
  EXPECT_EQ(r.table.header.name, "AB12");
  EXPECT_EQ(r.table.count, 1);
  EXPECT_EQ(r.choice, SampleChoice::kChosen);
  EXPECT_NE(r.out.find("R E A D   I N   F I L E"), std::string::npos);
}

TEST(LoaderTest, MenuLeavesTheTableAsItWas) {
  TempDir dir;
  WriteFile(dir / "AB12.QXD", kQxd);
  const Reading r = Read(dir, 1, "QXD", "M\n");
  EXPECT_EQ(r.choice, SampleChoice::kMenu);
  EXPECT_EQ(r.table.count, 0);
}

TEST(LoaderTest, NextModeReadsTheListInTurnWithoutAsking) {
  TempDir dir;
  for (const char* name : {"A1.QXD", "B2.QXD"}) WriteFile(dir / name, kQxd);
  FileChoice files;
  files.path = dir.path().string() + "/";
  files.protocol = 1;
  StepTable table;
  std::istringstream in;
  std::ostringstream out;
  StreamConsole console(in, out);
  ScanDirectory(console, files);
  EXPECT_EQ(ReadInFile(console, files, table, ReadMode::kNext), SampleChoice::kChosen);
  EXPECT_EQ(table.header.name, "A1");
  EXPECT_EQ(ReadInFile(console, files, table, ReadMode::kNext), SampleChoice::kChosen);
  EXPECT_EQ(table.header.name, "B2");
  EXPECT_EQ(ReadInFile(console, files, table, ReadMode::kNext), SampleChoice::kMenu);
  EXPECT_EQ(table.header.name, "B2");
  const std::string shown = out.str();
  EXPECT_NE(shown.find(" 1. A1\n"), std::string::npos);
  EXPECT_NE(shown.find(" 2. B2\n"), std::string::npos);
  EXPECT_NE(shown.find(">>>>> NO MORE FILES <<<<<<\n"), std::string::npos);
  EXPECT_EQ(shown.find("Sample Name"), std::string::npos);
}

TEST(LoaderTest, AFileOfMoreStepsThanTheTableHoldsIsMarkedPartial) {
  TempDir dir;
  std::string steps;
  for (int i = 0; i < 120; ++i) steps += kQxd.substr(kQxd.find("NRM"));
  WriteFile(dir / "LONG.QXD", kQxd + steps);
  WriteFile(dir / "AB12.QXD", kQxd);
  FileChoice files;
  files.path = dir.path().string() + "/";
  files.protocol = 1;
  files.sample = "LONG";
  StepTable table(100);
  try {
    test::Talk("", [&](Console& c) { LoadSample(c, files, table); });
    ADD_FAILURE() << "121 steps went into a table of 100";
  } catch (const RunTimeError& e) {
    EXPECT_EQ(e.number(), err::kSubscriptOutOfRange);
    EXPECT_EQ(e.detail(), "A sample holds at most 100 steps; this one has 121.");
  }
  EXPECT_EQ(table.count, 100);
  EXPECT_TRUE(table.partial);
  EXPECT_EQ(test::ErrorNumberOf([&] { table[101]; }), err::kSubscriptOutOfRange);

  files.sample = "AB12";
  test::Talk("", [&](Console& c) { LoadSample(c, files, table); });
  EXPECT_EQ(table.count, 1);
  EXPECT_FALSE(table.partial);
}

TEST(LoaderTest, EmptySampleAsksAgain) {
  TempDir dir;
  WriteFile(dir / "EMPTY.QXD", kQxd.substr(0, kQxd.find("NRM")));
  WriteFile(dir / "FULL.QXD", kQxd);
  const Reading r = Read(dir, 1, "QXD", "EMPTY\nFULL\n");
  EXPECT_NE(r.out.find(">>> EMPTY is empty. \n"), std::string::npos) << r.out;
  EXPECT_EQ(r.files.sample, "FULL");
  EXPECT_EQ(r.table.count, 1);

  // Moving on to an empty file asks for the sample too.
  const Reading next = Read(dir, 1, "QXD", "FULL\n", ReadMode::kNext);
  EXPECT_NE(next.out.find(" 1. EMPTY\n>>> EMPTY is empty. \n"), std::string::npos) << next.out;
  EXPECT_NE(next.out.find("Sample Name (*.QXD)"), std::string::npos);
  EXPECT_EQ(next.files.sample, "FULL");
  EXPECT_EQ(next.choice, SampleChoice::kChosen);
}

TEST(LoaderTest, ARunOverEveryFileReportsAnEmptySampleAndAsksNothing) {
  TempDir dir;
  WriteFile(dir / "EMPTY.QXD", kQxd.substr(0, kQxd.find("NRM")));
  WriteFile(dir / "FULL.QXD", kQxd);
  FileChoice files;
  files.path = dir.path().string() + "/";
  files.protocol = 1;
  StepTable table;
  std::vector<SampleChoice> choices;
  const std::string out = test::Talk("", [&](Console& console) {
    ScanDirectory(console, files);
    for (int i = 0; i < 3; ++i) choices.push_back(ReadInFile(console, files, table, ReadMode::kEach));
  });
  EXPECT_EQ(choices, (std::vector{SampleChoice::kEmpty, SampleChoice::kChosen, SampleChoice::kMenu}));
  EXPECT_NE(out.find(" 1. EMPTY\n>>> EMPTY is empty. \n"), std::string::npos) << out;
  EXPECT_EQ(out.find("Sample Name"), std::string::npos) << out;
  EXPECT_EQ(table.header.name, "FULL");
}

TEST(LoaderTest, RereadOfAnEmptiedSampleAsksForAnother) {
  TempDir dir;
  WriteFile(dir / "EMPTY.QXD", "");
  Reading r;
  r.files.path = dir.path().string() + "/";
  r.files.protocol = 1;
  r.files.sample = "EMPTY";
  std::istringstream in("M\n");
  std::ostringstream out;
  {
    StreamConsole console(in, out);
    ReadInFile(console, r.files, r.table, ReadMode::kReread);
  }
  EXPECT_EQ(out.str().substr(0, 20), ">>> EMPTY is empty. ");
  EXPECT_NE(out.str().find("Sample Name (*.QXD)"), std::string::npos);
}

TEST(LoaderTest, HeaderLayoutStepsAreComputedNeverRead) {
  TempDir dir;
  WriteFile(dir / "H3.DAT", "0 0 0 0 1e-5 id\nT100 3e-6 4e-6 0 comment\n");
  const Reading r = Read(dir, 3, "DAT", "H3\n");
  ASSERT_EQ(r.table.count, 1);
  EXPECT_FLOAT_EQ(r.table[1].mag, 0.5f);
  EXPECT_NEAR(r.table[1].dg, 53.13f, 0.01f);
  EXPECT_NEAR(r.table[1].ds, 53.13f, 0.01f);
}

// A Santa Cruz sample of more steps than the table holds keeps the steps
// read, oriented and with their moments: none is drawn at the origin.
TEST(LoaderTest, SantaCruzSampleTooLongKeepsItsStepsWhole) {
  TempDir dir;
  std::string text = "title\r\n\r\nBEDDING   0.0 DIP    0.0\r\n" + std::string(7, '\n');
  for (int i = 0; i < StepTable::kCoreCapacity + 5; ++i)
    text += "  SC9      T" + std::to_string(100 + i) + "  231.0  37.6 231.0  37.6 231.0  37.6 2.062E-05  1.1\r\n";
  WriteFile(dir / "SC9.SRT", text);
  Reading r;
  r.files.path = dir.path().string() + "/";
  r.files.protocol = 2;
  r.files.suffix = "SRT";
  r.files.sample = "SC9";
  int error = 0;
  r.out = test::Talk("\n\n", [&](Console& console) {
    error = test::ErrorNumberOf([&] { ReadInFile(console, r.files, r.table, ReadMode::kReread); });
  });
  EXPECT_EQ(error, err::kSubscriptOutOfRange);
  EXPECT_NE(r.out.find("CORE ORIENTATION"), std::string::npos) << r.out;
  ASSERT_EQ(r.table.count, StepTable::kCoreCapacity);
  for (int n = 1; n <= r.table.count; ++n) {
    const PolarR core = ToPolarR(Moment(r.table[n]));
    EXPECT_NEAR(core.dec, 231.0f, 0.01f) << n;
    EXPECT_NEAR(core.inc, 37.6f, 0.01f) << n;
    EXPECT_FLOAT_EQ(core.r, 2.062e-7f) << n;  // J in emu/cc as A/m, times the volume
  }
}

TEST(LoaderTest, MissingFileIsFileNotFound) {
  TempDir dir;
  Reading r;
  r.files.path = dir.path().string() + "/";
  r.files.protocol = 1;
  r.files.sample = "GONE";
  std::istringstream in;
  std::ostringstream out;
  StreamConsole console(in, out);
  EXPECT_EQ(test::ErrorNumberOf([&] { ReadInFile(console, r.files, r.table, ReadMode::kReread); }),
            err::kFileNotFound);
}

}  // namespace
}  // namespace qx
