#include "lib/sampleio.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <limits>
#include <sstream>

#include "tests/support/diskfull.h"
#include "tests/support/scenario.h"
#include "tests/support/scripted.h"
#include "platform/streamconsole.h"

namespace qx {
namespace {

using test::Lines;
using test::ReadFile;
using test::TempDir;
using test::WriteFile;

// A step line as the fixed columns hold it.
std::string QxdStep(const char* name, float x, float y, float z, float mag, float dg, float ig,
                    float ds, float is, const char* comment = "") {
  char line[160];
  std::snprintf(line, sizeof line, "%-4.4s %9.2E %9.2E %9.2E %9.2E %5.1f %5.1f %5.1f %5.1f %4.1f %s",
                name, x, y, z, mag, dg, ig, ds, is, 0.0, comment);
  return line;
}

const std::string kHeader =
    "Tavel 1993 test\r\n"
    "AB12      a= 12.5   b= 45.0   s=120.0   d= 30.5   v=10.0E-6m3  06-18-1993 10:15\r\n"
    "STEP  Xc (Am2)  Yc (Am2)  Zc (Am2)  MAG(A/m)   Dg    Ig    Ds    Is   a95 \r\n";

StepTable ReadText(const std::string& text) {
  std::istringstream in(text);
  StepTable t;
  ReadQxd(in, t);
  return t;
}

std::string CheckOutput(const StepTable& t) {
  return test::Talk("", [&](Console& c) { CheckQxd(c, t); });
}

TEST(SampleIoTest, ReadsQxdColumnsWithEitherLineEnd) {
  const std::string text =
      kHeader + QxdStep("T480", 1.25e-6f, -2.5e-7f, 3e-8f, 0.129f, 350.2f, -12.4f, 5.5f, 20.1f,
                        "cracked") + "\r\n" + QxdStep("M080", 1e-6f, 0, 0, 0.1f, 1, 2, 3, 4) + "\r\n";
  std::string lf = text;
  std::erase(lf, '\r');
  for (const std::string& file : {text, lf}) {
    const StepTable t = ReadText(file);
    EXPECT_EQ(t.header.identification, "Tavel 1993 test");
    EXPECT_FLOAT_EQ(t.header.alpha, 12.5f);
    EXPECT_FLOAT_EQ(t.header.beta, 45);
    EXPECT_FLOAT_EQ(t.header.strike, 120);
    EXPECT_FLOAT_EQ(t.header.dip, 30.5f);
    EXPECT_FLOAT_EQ(t.header.volume, 1e-5f);
    EXPECT_EQ(t.header.rest, "  06-18-1993 10:15");
    ASSERT_EQ(t.count, 2);
    EXPECT_EQ(t[1].name, "T480");
    EXPECT_FLOAT_EQ(t[1].x, 1.25e-6f);
    EXPECT_FLOAT_EQ(t[1].y, -2.5e-7f);
    EXPECT_FLOAT_EQ(t[1].z, 3e-8f);
    EXPECT_FLOAT_EQ(t[1].mag, 0.129f);
    EXPECT_FLOAT_EQ(t[1].dg, 350.2f);
    EXPECT_FLOAT_EQ(t[1].ig, -12.4f);
    EXPECT_FLOAT_EQ(t[1].ds, 5.5f);
    EXPECT_FLOAT_EQ(t[1].is, 20.1f);
    EXPECT_EQ(t[1].comment, "cracked");
    EXPECT_EQ(t[2].name, "M080");
  }
}

TEST(SampleIoTest, ZeroVolumeBecomesTenCubicMillimetres) {
  std::string text = kHeader;
  text.replace(text.find("10.0E-6"), 7, " 0.0E-6");
  EXPECT_FLOAT_EQ(ReadText(text).header.volume, 1e-5f);
}

TEST(SampleIoTest, UnreadableNumbersAndBlankLinesAreHarmless) {
  const StepTable t = ReadText(kHeader + "T100 abc\r\n\r\n   \r\nT200\r\n\x1a");
  ASSERT_EQ(t.count, 2);
  EXPECT_EQ(t[1].name, "T100");
  EXPECT_EQ(t[1].x, 0);
  EXPECT_EQ(t[2].mag, 0);
  EXPECT_EQ(CheckOutput(t), "");  // a zero moment with no magnetization agrees
}

TEST(SampleIoTest, TruncatedHeaderIsInputPastEnd) {
  for (const char* text : {"ident\r\n", "ident\r\nAB12      a= 12.5\r\n"}) {
    EXPECT_EQ(test::ErrorNumberOf([&] { ReadText(text); }), err::kInputPastEnd);
  }
  EXPECT_EQ(ReadText("").count, 0);  // nothing at all: an empty sample
}

TEST(SampleIoTest, TooManyStepsKeepTheStepsReadAndNameTheLimit) {
  std::string text = kHeader;
  for (int i = 0; i < 700; ++i) text += QxdStep("T100", 1e-6f, 0, 0, 0.1f, 0, 0, 0, 0) + "\r\n\r\n";
  std::istringstream in(text);
  StepTable t;
  try {
    ReadQxd(in, t);
    ADD_FAILURE() << "700 steps were read";
  } catch (const RunTimeError& e) {
    EXPECT_EQ(e.number(), err::kSubscriptOutOfRange);
    EXPECT_EQ(e.detail(), "A sample holds at most 600 steps; this one has 700.");
  }
  EXPECT_EQ(t.count, StepTable::kCapacity);
}

// Header angles of 0 leave core, geographic and stratigraphic alike.
const std::string kFlatHeader =
    "check\r\nCHK1      a=  0.0   b=  0.0   s=  0.0   d=  0.0   v=10.0E-6m3\r\nSTEP\r\n";

TEST(SampleIoTest, ConsistencyWarningsShowPlainDifferences) {
  const StepTable t = ReadText(kFlatHeader +
                               QxdStep("NRM", 9.99e-6f, 0, 0, 0.999f, 0, 0, 0, 0) + "\r\n" +
                               QxdStep("T100", 9.99e-6f, -1.75e-8f, 0, 1.0f, 0.1f, 0, 359.8f, 0) + "\r\n" +
                               QxdStep("T200", 1e-5f, 0, 0, 1.03f, 0, 0, 0, 0) + "\r\n" +
                               QxdStep("T300", 2e-5f, 0, 0, 2.03f, 0, 0, 0, 0) + "\r\n");
  EXPECT_EQ(CheckOutput(t),
            ">>> Warning: Step  2, T100, has incompatible Cartesian and Polar data.\n"
            "        Delta Dg =359.8, Ig =  0.0, Ds =  0.1, Is =  0.0, M =  0.1%\n"
            ">>> Warning: Step  3, T200, has incompatible Cartesian and Polar data.\n"
            "        Delta Dg =  0.0, Ig =  0.0, Ds =  0.0, Is =  0.0, M =  3.0%\n");
}

SampleHeader Header(float alpha, float beta, float strike, float dip, float volume) {
  SampleHeader h;
  h.identification = "Round trip";
  h.name = "RT1";
  h.alpha = alpha;
  h.beta = beta;
  h.strike = strike;
  h.dip = dip;
  h.volume = volume;
  h.rest = "  kept as it was";
  return h;
}

TEST(SampleIoTest, HeaderLineKeepsItsColumns) {
  EXPECT_EQ(HeaderLine(Header(12.34f, -45, 359.96f, 5, 1.1e-5f)),
            "RT1       a= 12.3   b=-45.0   s=360.0   d=  5.0   v=11.0E-6m3  kept as it was");
  // Too wide for "###.#" and "##.#": fewer decimals, then an exponent form,
  // never a moved column.
  struct Case {
    float beta, dip, volume;
    const char* line;
    float beta_back, dip_back, volume_back;
  } cases[] = {
      {-100, -180, 100e-6f,
       "RT1       a=  0.0   b= -100   s=  0.0   d= -180   v= 100E-6m3  kept as it was", -100, -180,
       100e-6f},
      {-123.46f, -99.96f, 123.4e-6f,
       "RT1       a=  0.0   b= -123   s=  0.0   d= -100   v= 123E-6m3  kept as it was", -123, -100,
       123e-6f},
      {-5000, 12345, 12345e-6f,
       "RT1       a=  0.0   b=-5000   s=  0.0   d=12345   v=1235E-5m3  kept as it was", -5000, 12345,
       1.235e-2f},
      {-123456, 1234567, 9999.4e-6f,
       "RT1       a=  0.0   b=-12E4   s=  0.0   d=123E4   v=9999E-6m3  kept as it was", -1.2e5f,
       1.23e6f, 9999e-6f},
      // A volume that rounds to 0.0 units would read back as no volume (1E-05).
      {0, 0, 3e-8f,
       "RT1       a=  0.0   b=  0.0   s=  0.0   d=  0.0   v=3.00E-8m3  kept as it was", 0, 0,
       3e-8f},
      {0, 0, 4.9e-8f,
       "RT1       a=  0.0   b=  0.0   s=  0.0   d=  0.0   v=4.90E-8m3  kept as it was", 0, 0,
       4.9e-8f},
      {0, 0, 5e-8f,
       "RT1       a=  0.0   b=  0.0   s=  0.0   d=  0.0   v= 0.1E-6m3  kept as it was", 0, 0,
       1e-7f},
  };
  for (const Case& c : cases) {
    const std::string line = HeaderLine(Header(0, c.beta, 0, c.dip, c.volume));
    EXPECT_EQ(line, c.line);
    const StepTable t = ReadText("id\r\n" + line + "\r\nSTEP\r\n");
    EXPECT_FLOAT_EQ(t.header.beta, c.beta_back);
    EXPECT_FLOAT_EQ(t.header.dip, c.dip_back);
    EXPECT_FLOAT_EQ(t.header.volume, c.volume_back);
    EXPECT_EQ(t.header.rest, "  kept as it was");
  }
}

TEST(SampleIoTest, StepLineColumns) {
  Step s;
  s.name = "T48";
  s.x = 1.2345e-6f;
  s.y = -2.5e-7f;
  s.z = 0;
  s.mag = 12.3456f;
  s.dg = 359.96f;
  s.ig = -45.04f;
  s.ds = 0.04f;
  s.is = 89.99f;
  s.a95 = 3.25f;
  s.comment = "cracked";
  EXPECT_EQ(StepLine(s),
            "T48   1.23E-06 -2.50E-07  0.00E+00  1.23E+01 360.0 -45.0   0.0  90.0  3.3 cracked");
}

TEST(SampleIoTest, WholeSampleWriteReadsBackRounded) {
  TempDir dir;
  StepTable t;
  t.header = Header(123.44f, -12.36f, 45.06f, 12.5f, 10.56e-6f);
  t.count = 2;
  t[1] = {"NRM ", 1.23456e-5f, -6.5432e-6f, 2.2222e-7f, 1.4567f, 10.04f, -20.06f, 30.05f, 40.0f, 1.25f, ""};
  t[2] = {"T480", 1e-7f, 2e-7f, -3e-7f, 0.0377f, 350.0f, 0, 1, 2, 0, "last step"};
  const auto file = dir / "RT1.QXD";
  WriteFile(file, "old contents\r\n");
  WriteSample(file, t);
  const std::vector<std::string> lines = Lines(ReadFile(file));
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[2], " PAL  Xc (Am2)  Yc (Am2)  Zc (Am2)  MAG(A/m)   Dg    Ig    Ds    Is   a95 ");
  std::istringstream in(ReadFile(file));
  StepTable back;
  ReadQxd(in, back);
  EXPECT_EQ(back.header.identification, "Round trip");
  EXPECT_EQ(back.header.rest, "  kept as it was");
  EXPECT_FLOAT_EQ(back.header.alpha, 123.4f);
  EXPECT_FLOAT_EQ(back.header.beta, -12.4f);
  EXPECT_FLOAT_EQ(back.header.strike, 45.1f);
  EXPECT_FLOAT_EQ(back.header.volume, 10.6e-6f);
  ASSERT_EQ(back.count, 2);
  EXPECT_EQ(back[1].name, "NRM ");
  EXPECT_FLOAT_EQ(back[1].x, 1.23e-5f);
  EXPECT_FLOAT_EQ(back[1].y, -6.54e-6f);
  EXPECT_FLOAT_EQ(back[1].z, 2.22e-7f);
  EXPECT_FLOAT_EQ(back[1].mag, 1.46f);
  EXPECT_FLOAT_EQ(back[1].dg, 10.0f);
  EXPECT_FLOAT_EQ(back[1].ig, -20.1f);
  EXPECT_FLOAT_EQ(back[1].a95, 1.3f);
  EXPECT_EQ(back[2].comment, "last step");
  EXPECT_FALSE(std::filesystem::exists(dir / ".RT1.QXD.new"));
}

TEST(SampleIoTest, FailedWholeSampleWriteKeepsTheOldFile) {
  TempDir dir;
  const auto file = dir / "RT1.QXD";
  WriteFile(file, "old contents\r\n");
  std::filesystem::create_directory(dir / ".RT1.QXD.new");  // the temporary cannot be made
  StepTable t;
  EXPECT_THROW(WriteSample(file, t), RunTimeError);
  EXPECT_EQ(ReadFile(file), "old contents\r\n");
}

TEST(SampleIoTest, ANumberThatIsNotFiniteIsOverflowAndNothingIsWritten) {
  TempDir dir;
  const auto file = dir / "RT1.QXD";
  WriteFile(file, "old contents\r\n");
  StepTable t;
  t.header = Header(0, 0, 0, 0, 1e-5f);
  t.count = 1;
  t[1].name = "T100";
  t[1].a95 = std::numeric_limits<float>::quiet_NaN();
  EXPECT_EQ(test::ErrorNumberOf([&] { WriteSample(file, t); }), err::kOverflow);
  EXPECT_EQ(test::ErrorNumberOf([&] { AppendStep(file, t[1]); }), err::kOverflow);
  EXPECT_EQ(ReadFile(file), "old contents\r\n");
}

TEST(SampleIoTest, NewSampleFileHasTheThreeHeaderLines) {
  TempDir dir;
  SampleHeader h = Header(10, 20, 30, 40, 1e-5f);
  h.rest = NewSampleStamp(0);
  WriteNewSample(dir / "NEW1.QXD", h);
  const std::string text = ReadFile(dir / "NEW1.QXD");
  EXPECT_EQ(text, "Round trip\r\n" + HeaderLine(h) +
                      "\r\nSTEP  Xc (Am2)  Yc (Am2)  Zc (Am2)  MAG(A/m)   Dg    Ig    Ds    Is   a95 \r\n");
  EXPECT_EQ(h.rest.size(), 18u);  // "  mm-dd-yyyy hh:mm"
  EXPECT_EQ(h.rest.substr(0, 2), "  ");
  EXPECT_EQ(h.rest[4], '-');
  EXPECT_EQ(h.rest[7], '-');
  EXPECT_EQ(h.rest[15], ':');
  EXPECT_THROW(WriteNewSample(dir / "NEW1.QXD", h), RunTimeError);  // never overwritten
  EXPECT_EQ(ReadFile(dir / "NEW1.QXD"), text);
}

// A disk that fills up while the header is written leaves no file, so that
// the same sample can be made once there is room again.
TEST(SampleIoTest, FailedNewSampleLeavesNoFile) {
  TempDir dir;
  const auto file = dir / "NEW2.QXD";
  const SampleHeader h = Header(10, 20, 30, 40, 1e-5f);
  EXPECT_EQ(test::ErrorNumberOf([&] { WriteNewSample(file, h, test::DiskWithRoomFor(20)); }),
            err::kDiskFull);
  EXPECT_FALSE(std::filesystem::exists(file));
  EXPECT_EQ(test::ErrorNumberOf([&] { WriteNewSample(file, h); }), 0);
  EXPECT_EQ(ReadFile(file).substr(0, 12), "Round trip\r\n");
}

TEST(SampleIoTest, AppendedStepsFollowTheHeader) {
  TempDir dir;
  const auto file = dir / "APP.QXD";
  WriteNewSample(file, Header(0, 0, 0, 0, 1e-5f));
  Step s{"T100", 1e-6f, 0, 0, 0.1f, 0, 0, 0, 0, 0, "first"};
  AppendStep(file, s);
  s.name = "T200";
  AppendStep(file, s);
  std::istringstream in(ReadFile(file));
  StepTable t;
  ReadQxd(in, t);
  ASSERT_EQ(t.count, 2);
  EXPECT_EQ(t[2].name, "T200");
  EXPECT_EQ(t[2].comment, "first");
}

TEST(SampleIoTest, OpeningNamesTheMissingPart) {
  TempDir dir;
  const struct {
    std::filesystem::path file;
    int error;
  } cases[] = {{dir / "NONE.QXD", err::kFileNotFound}, {dir / "nodir" / "A.QXD", err::kPathNotFound}};
  for (const auto& c : cases) {
    EXPECT_EQ(test::ErrorNumberOf([&] { OpenSample(c.file); }), c.error);
  }
}

TEST(SampleIoTest, SplitsFields) {
  const struct {
    const char* line;
    bool word;
    const char* expected_word;
    std::vector<float> numbers;
    const char* comment;
    int whole;  // the numbers there and readable to their end
  } cases[] = {
      {"T100 1 2 3 heated", true, "T100", {1, 2, 3}, "heated", 3},
      {"  ABCDE100   1.5e-6   -2   ", true, "ABCDE100", {1.5e-6f, -2, 0}, "", 2},
      {"T100 1 2 3   two words  ", true, "T100", {1, 2, 3}, "two words", 3},
      {"10 20 30 40 5e-6 Study 1993", false, "", {10, 20, 30, 40, 5e-6f}, "Study 1993", 5},
      {"x 1\t2 3", true, "x", {1, 3, 0}, "", 1},
      {"10 2O site", false, "", {10, 2}, "site", 1},
      {"10 1e999 site", false, "", {10, 0}, "site", 1},
  };
  for (const auto& c : cases) {
    const Fields f = SplitFields(c.line, static_cast<int>(c.numbers.size()), c.word);
    EXPECT_EQ(f.word, c.expected_word) << c.line;
    EXPECT_EQ(f.numbers, c.numbers) << c.line;
    EXPECT_EQ(f.comment, c.comment) << c.line;
    EXPECT_EQ(f.whole, c.whole) << c.line;
  }
}

TEST(SampleIoTest, HeaderLayoutsGiveMomentsAndNames) {
  const std::string text =
      "10 20 30 40 0 Study, 1993\r\nT100 1e-6 2e-6 3e-6 heated\r\nABCDE100 4e-6 5e-6\r\n";
  std::istringstream in3(text);
  StepTable t;
  ReadHeaderLayout(in3, 3, t);
  EXPECT_FLOAT_EQ(t.header.alpha, 10);
  EXPECT_FLOAT_EQ(t.header.dip, 40);
  EXPECT_FLOAT_EQ(t.header.volume, 1e-5f);
  EXPECT_EQ(t.header.identification, "Study, 1993");
  ASSERT_EQ(t.count, 2);
  EXPECT_EQ(t[1].name, "T100");
  EXPECT_EQ(t[1].comment, "");
  EXPECT_FLOAT_EQ(t[1].z, 3e-6f);
  EXPECT_EQ(t[2].name, "E100");
  EXPECT_EQ(t[2].z, 0);

  std::istringstream in4("0 0 0 0 2e-5 id\r\nNRM 90 0 100\r\n");
  ReadHeaderLayout(in4, 4, t);
  ASSERT_EQ(t.count, 1);
  EXPECT_NEAR(t[1].x, 0, 1e-9);
  EXPECT_FLOAT_EQ(t[1].y, 2e-3f);  // 100 A/m in 2E-05 m3, due east

  std::istringstream empty("");
  EXPECT_THROW(ReadHeaderLayout(empty, 3, t), RunTimeError);
}

// Ten header lines, then one line per step.
std::string SrtLine(const char* sample, const char* step, float dc, float ic, float dg, float ig) {
  char line[120];
  std::snprintf(line, sizeof line, "  %-8.8s %-4.4s  %5.1f %5.1f %5.1f %5.1f %5.1f %5.1f %9.3E %4.1f %s",
                sample, step, dc, ic, dg, ig, dg, ig, 1e-3, 0.0, "c");
  return line;
}

std::string SrtHeader() {
  return "Santa Cruz test\r\nline 2\r\nstrike 120.0 dip   30.0\r\nline 4\r\nSite 7\r\n"
         "6\r\n7\r\n8\r\n9\r\n10\r\n";
}

TEST(SampleIoTest, SantaCruzSamplesListedAsTheyComeBack) {
  const std::string text = SrtHeader() + SrtLine("A", "NRM", 1, 2, 3, 4) + "\r\n" +
                           SrtLine("A", "T100", 1, 2, 3, 4) + "\r\n" + SrtLine("B", "NRM", 1, 2, 3, 4) +
                           "\r\n" + SrtLine("A", "T200", 5, 6, 7, 8) + "\r\n";
  std::istringstream in(text);
  const std::vector<std::string> names = ListSantaCruzSamples(in);
  EXPECT_EQ(names, (std::vector<std::string>{"A       ", "B       ", "A       "}));

  std::istringstream answers("3\n");
  std::ostringstream out;
  std::string chosen;
  {
    StreamConsole c(answers, out);
    chosen = ChooseSantaCruzSample(c, names);
  }
  EXPECT_EQ(out.str(),
            "\nChoose which sample:\n 1 :  A       \n 2 :  B       \n 3 :  A       \n"
            "Sample # (default =  1 ) : 3\n");
  std::istringstream again(text);
  StepTable t;
  ReadSantaCruz(again, chosen, t);
  EXPECT_EQ(t.header.identification, "Site 7    Santa Cruz test");
  EXPECT_FLOAT_EQ(t.header.strike, 120);
  EXPECT_FLOAT_EQ(t.header.dip, 30);
  ASSERT_EQ(t.count, 3);
  EXPECT_EQ(t[3].name, "T200");
  EXPECT_FLOAT_EQ(t.core(3).dc, 5);
  EXPECT_FLOAT_EQ(t.core(3).ic, 6);
  EXPECT_FLOAT_EQ(t[3].dg, 7);
  EXPECT_FLOAT_EQ(t[3].mag, 1);  // emu/cm3 to A/m
}

// 2.062E37 emu/cc is past a single in A/m, and so is a moment of 1E30 A/m
// in 1E30 m3: an overflow, the steps before kept, never an infinite step.
TEST(SampleIoTest, ValuesComputedPastASingleAreAnOverflow) {
  std::istringstream srt(SrtHeader() + SrtLine("A", "NRM", 1, 2, 3, 4) + "\r\n" +
                         SrtLine("A", "T100", 1, 2, 3, 4).substr(0, 53) + "2.062E37\r\n");
  StepTable t;
  EXPECT_EQ(test::ErrorNumberOf([&] { ReadSantaCruz(srt, "A       ", t); }), err::kOverflow);
  EXPECT_EQ(t.count, 1);
  std::istringstream dat("0 0 0 0 1e30 id\nNRM 10 20 1\nT100 10 20 1e30\n");
  EXPECT_EQ(test::ErrorNumberOf([&] { ReadHeaderLayout(dat, 4, t); }), err::kOverflow);
  EXPECT_EQ(t.count, 1);
}

TEST(SampleIoTest, SantaCruzTablesOverflowWithError9) {
  std::string many_samples = SrtHeader(), many_steps = SrtHeader();
  for (int i = 0; i <= 50; ++i) {
    many_samples += SrtLine(i % 2 ? "A" : "B", "NRM", 0, 0, 0, 0) + "\n";
    many_steps += SrtLine("A", "NRM", 0, 0, 0, 0) + "\n";
  }
  std::istringstream samples(many_samples), steps(many_steps);
  EXPECT_THROW(ListSantaCruzSamples(samples), RunTimeError);
  StepTable t;
  EXPECT_THROW(ReadSantaCruz(steps, "A       ", t), RunTimeError);
  EXPECT_EQ(t.count, 50);
}

}  // namespace
}  // namespace qx
