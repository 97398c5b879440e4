// The two interactive views run as a user would, in the headless screen:
// what they print, the pictures they show and the direction file written.
#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "tests/orthex/view_support.h"
#include "tests/support/golden.h"

namespace orthex {
namespace {

using qx::test::TempDir;
using namespace orthex::test;

const std::string kPrompt = "Option [? for HELP]:";

// orthex on copies of the examples; the output, checked to end cleanly.
std::string RunExamples(const TempDir& dir, const std::string& input) {
  CopyExamples(dir.path(), {"TH01.QXD", "GC01.QXD"});
  const auto r = RunHeadless(dir.path(), input);
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_FALSE(Has(r.out, "E R R O R")) << r.out;
  return r.out;
}

TEST(ZijderveldScenario, LineFitWrittenToTheDirectionFile) {
  TempDir dir;
  const std::string out =
      RunExamples(dir, kStart + "RTH01\nZD3\n7\nWtest comment\nQQY");
  EXPECT_EQ(qx::test::ReadFile(dir / "ORTHEX.DIR"),
            "TH01   Dir Kir T150-T350  5   0.7  56.9  45.4  64.9   9.3       test comment\r\n");
  EXPECT_TRUE(Has(out, "\nZ I J D E R V E L D ,   O R T H E X V I N K\n"));
  EXPECT_TRUE(Has(out, " 2. TH01, Strati Coords,  Maximum Intensity =  17.2  mA/m\n"));
  EXPECT_TRUE(Has(out, " 1.NRM   2.T100  3.T150 "));
  EXPECT_TRUE(Has(out, "Dir Kir: \n"
                       " 3.T150 - 7.T350, 5 points\n"
                       " DECg =   0.7, INCg = 56.9\n"
                       " DECs =  45.4, INCs = 64.9\n"
                       "ErAng =  9.3\n"));
  EXPECT_TRUE(Has(out, "Commentary? [Q to return without writing]"));
  // Back at the option line after Q.
  EXPECT_EQ(Count(out, "Quit the program?"), 1u);
}

TEST(ZijderveldScenario, PageUpTenTimesThenTooBig) {
  TempDir dir;
  std::string keys;
  for (int i = 0; i < 11; ++i) keys += kPageUp;
  const std::string out = RunExamples(dir, kStart + "RTH01\nZ" + keys + "Q");
  EXPECT_EQ(Count(out, "***  T O O   B I G  ***"), 1u);
  // Entry and ten accepted zooms drew the picture; the eleventh did not.
  EXPECT_EQ(Count(out, "Strati Coords"), 11u);
  EXPECT_LT(out.rfind("Strati Coords"), out.find("T O O   B I G"));
}

TEST(ZijderveldScenario, HomeGivesBackTheEntryPictureExactly) {
  TempDir dir;
  RunExamples(dir, kStart + "RTH01\nZ" + kPageDown + kPageUp + kLeft + kUp + kPageUp + kHome + "Q");
  const std::size_t entry = Shot(dir.path(), 1);
  ASSERT_NE(entry, 0u);
  EXPECT_NE(Shot(dir.path(), 2), entry);  // reduced
  EXPECT_EQ(Shot(dir.path(), 3), entry);  // reduced and enlarged again
  EXPECT_NE(Shot(dir.path(), 5), entry);  // moved
  EXPECT_EQ(Shot(dir.path(), 7), entry);  // home
}

TEST(ZijderveldScenario, XTogglesTheSystemAndYTheLabelsOnTheCgaScreen) {
  TempDir dir;
  CopyExamples(dir.path(), {"TH01.QXD"});
  const auto r = RunHeadless(dir.path(), "C\n\n\nRTH01\nZXXYQ");
  const std::string& out = r.out;
  const auto strati1 = out.find(", Strati Coords");
  const auto geo = out.find(", Geo Coords", strati1);
  const auto strati2 = out.find(", Strati Coords", geo);
  ASSERT_NE(strati2, std::string::npos) << out;
  const std::string before_y = out.substr(0, strati2);
  const std::string after_y = out.substr(out.find(", Strati Coords", strati2 + 1));
  EXPECT_TRUE(Has(before_y, "N,N\n"));
  EXPECT_TRUE(Has(before_y, "E,UP\n"));
  EXPECT_TRUE(Has(after_y, "N,Up\n"));
  EXPECT_TRUE(Has(after_y, "E,E\n"));
  EXPECT_FALSE(Has(after_y, "N,N\n"));
}

// A Hercules card shows the 200-line screen; the CGA emulator it needed on
// the PC has nothing to start here.
TEST(ZijderveldScenario, HerculesDrawsOnTheTwoHundredLineScreen) {
  TempDir dir;
  CopyExamples(dir.path(), {"TH01.QXD"});
  const auto r = RunHeadless(dir.path(), "H\n\n\nRTH01\nZQSQ");
  EXPECT_FALSE(Has(r.out, "E R R O R")) << r.out;
  EXPECT_EQ(Count(r.out, kPrompt), 2u);
  const std::string png = qx::test::ReadFile(dir / "shots" / "0001.png");
  ASSERT_GT(png.size(), 24u);
  EXPECT_EQ(png.substr(16, 8), std::string("\0\0\x02\x80\0\0\x01\xe0", 8));  // 640 x 480
  EXPECT_EQ(png.substr(33, 8), std::string("\0\0\0\x06PLTE", 8));  // in two colours
}

TEST(ZijderveldScenario, DistancesAfterALineAndRefusals) {
  TempDir dir;
  const std::string out = RunExamples(dir, kStart + "RTH01\nZTWCD3\n7\nTCG3\n7\nTQ");
  EXPECT_EQ(Count(out, "Kirschvink Direction must be selected first"), 2u);  // before, after G
  EXPECT_EQ(Count(out, "There is no direction selected"), 1u);
  EXPECT_EQ(Count(out, "A Great Circle must be selected"), 2u);  // nothing, then a line
  const auto at = out.find("Distances from Kirschvink Line [mA/m]\n");
  ASSERT_NE(at, std::string::npos);
  EXPECT_EQ(out.substr(at, out.find(kPrompt, at) - at),
            "Distances from Kirschvink Line [mA/m]\n"
            " 3  .032       4  .068       5  .208       6  .245       7  .316      \n"
            "            RMS deviation = .204 \n"
            "deviation from the origin = 6.704 \n");
}

TEST(ZijderveldScenario, HelpPageThenTheSamePicture) {
  TempDir dir;
  const std::string out = RunExamples(dir, kStart + "RTH01\nZ?xQ");
  EXPECT_TRUE(Has(out,
      "Z I J D E R V E L D   w i t h   O R T H E X V I N K\n"
      "ARROWS: translate plot             PAGE UP/DOWN: enlarge/reduce\n"
      "N: Number mode (toggle)            L: Line mode (toggle)\n"
      "X: Coords (Geo / Strati toggle)    Y: Projection (NN-EUp / NUp-EE toggle)\n"
      "Z: Representation (Zijderveld / Stereograph toggle)\n"
      "HOME: original state\n"
      "E: Erase a step (on screen only, not in the file)\n"
      "R: Reread the file (to bring back erased steps)\n"
      "                                                   code in output\n"
      "D: Kirschvink Direction                              Dir Kir\n"
      "O: Kirschvink direction through Origin               DirOKir\n"
      "F: Fisher mean                                       DirFish\n"
      "P: Direction of a Point                              Point\n"
      "G: Kirschvink Great circle (weighted by intensity)    GC Kir\n"
      "I: Kirschvink great circle (Intensities normalised)   GCnKir\n"
      "S: Kirschvink Small circle                            SC Kir\n"
      "C: Sector Constraints on great circle                GC con1, GC con2\n"
      "W: Write the determined direction to the file\n"
      "T: Calculation of distances between data points and Kirschvink Line\n"
      "Q or END: EXIT ZIJDERVELD DIAGRAM\n"));
  EXPECT_EQ(Shot(dir.path(), 3), Shot(dir.path(), 1));
}

// Steps along the axes and straight up and down: every Point direction
// of these draws its line without fault.
TEST(ZijderveldScenario, AxisDirectionsDrawWithoutFault) {
  TempDir dir;
  WriteSampleFile(dir.path(),
                  LoadedTable({{1e-7f, 0, 0}, {0, 1e-7f, 0}, {-1e-7f, 0, 0}, {0, -1e-7f, 0},
                               {0, 0, 1e-7f}, {0, 0, -1e-7f}, {1e-7f, 1e-7f, 0}}),
                  "AXES");
  std::string keys;
  for (int i = 1; i <= 7; ++i) keys += "P" + std::to_string(i) + "\n";
  const auto r = RunHeadless(dir.path(), kStart + "RAXES\nZ" + keys + "YP5\nP6\nQ");
  EXPECT_EQ(r.status, 0);
  EXPECT_FALSE(Has(r.out, "E R R O R")) << r.out;
  EXPECT_EQ(Count(r.out, "Point : \n"), 10u);  // and the redraw after Y
}

// A sample of one step, and one whose every step is at the origin, draw a
// picture; a sample of more steps than the view holds is refused.
TEST(ZijderveldScenario, DegenerateSamplesDrawAndTooManyStepsAreRefused) {
  TempDir dir;
  WriteSampleFile(dir.path(), LoadedTable({{1e-7f, 0, 0}}), "ONE");
  WriteSampleFile(dir.path(), LoadedTable({{0, 0, 0}, {0, 0, 0}}), "ZERO");
  const auto r = RunHeadless(dir.path(), kStart + "RONE\nZQRZERO\nZQ");
  EXPECT_FALSE(Has(r.out, "E R R O R")) << r.out;
  EXPECT_EQ(Count(r.out, kPrompt), 2u);

  qx::StepTable big = LoadedTable({{1e-7f, 0, 0}});
  big.count = 501;
  for (int i = 2; i <= 501; ++i) big[i] = big[1];
  WriteSampleFile(dir.path(), big, "BIG");
  const auto b = RunHeadless(dir.path(), kStart + "RBIG\nZQY");
  EXPECT_TRUE(Has(b.out, "The views show at most 500 steps; this sample has 501.\n\n"
                         ">>>>>>   E R R O R    9")) << b.out;
  EXPECT_TRUE(Has(b.out, "Subscript out of range"));
  EXPECT_FALSE(Has(b.out, kPrompt));
  EXPECT_EQ(Count(b.out, "Quit the program?"), 1u);  // back at the option line
}

TEST(ViewsOnATerminal, LeavingAViewClearsThePicturesText) {
  TempDir dir;
  CopyExamples(dir.path(), {"TH01.QXD"});
  qx::test::RunOptions options;
  options.cwd = dir.path();
  options.on_terminal = true;
  options.env = {{"QX_SCREEN", "headless"}, {"TERM", "xterm"}};
  for (const char* view : {"Z", "S"}) {
    const auto r = qx::test::Run(QX_BIN_ORTHEX, "E\r\r\rRTH01\r" + std::string(view) + "QQY", options);
    const auto steps = r.out.rfind("14.T600");
    const auto menu = r.out.find("utput File (.DIR)", steps);
    ASSERT_NE(steps, std::string::npos) << r.out;
    ASSERT_NE(menu, std::string::npos) << r.out;
    EXPECT_NE(r.out.substr(steps, menu - steps).find("\x1b[2J"), std::string::npos)
        << "view " << view << ": the option line is printed over the picture's text";
  }
}

TEST(ViewsScenario, NoSampleLoadedStaysOnTheOptionLine) {
  TempDir dir;
  const auto r = RunHeadless(dir.path(), kStart + "ZSQY");
  EXPECT_EQ(Count(r.out, "No sample loaded: read one with R\n"), 2u) << r.out;
  EXPECT_FALSE(Has(r.out, "Maximum Intensity"));
  EXPECT_FALSE(Has(r.out, kPrompt));
  EXPECT_FALSE(Has(r.out, "E R R O R"));
}

TEST(StereographScenario, EqualAreaFirstThenEqualAngle) {
  TempDir dir;
  const std::string out = RunExamples(dir, kStart + "RGC01\nSYQ");
  EXPECT_TRUE(Has(out, "\nS T E R E O G R A P H,   O R T H E X V I N K\n"));
  const auto area = out.find(" 1. GC01, Strati Coords,  Maximum Intensity =  14  mA/m,   Equal Area\n");
  const auto angle = out.find(" 1. GC01, Strati Coords,  Maximum Intensity =  14  mA/m,   Equal Angle\n");
  ASSERT_NE(area, std::string::npos);
  ASSERT_NE(angle, std::string::npos);
  EXPECT_LT(area, angle);
  // The intensity plot's labels.
  EXPECT_TRUE(Has(out, "M/Mmax\n"));
  EXPECT_TRUE(Has(out, "Step\n"));
  EXPECT_TRUE(Has(out, " 600\n"));
}

TEST(StereographScenario, PageUpFiveTimesThenTooBigAndHomeRestores) {
  TempDir dir;
  std::string keys;
  for (int i = 0; i < 6; ++i) keys += kPageUp;
  const std::string out = RunExamples(dir, kStart + "RGC01\nS" + keys + kHome + "Q");
  EXPECT_EQ(Count(out, "***  T O O    B I G  ***"), 1u);
  EXPECT_EQ(Count(out, "Equal Area"), 7u);  // entry, five zooms, home
  EXPECT_LT(out.rfind("Equal Area", out.find("T O O")), out.find("T O O"));
  EXPECT_EQ(Shot(dir.path(), 8), Shot(dir.path(), 1));
}

TEST(StereographScenario, ArrowsMoveTheNetByFourAndBack) {
  TempDir dir;
  RunExamples(dir, kStart + "RGC01\nS" + kLeft + kRight + kUp + kDown + "Q");
  EXPECT_NE(Shot(dir.path(), 2), Shot(dir.path(), 1));
  EXPECT_EQ(Shot(dir.path(), 3), Shot(dir.path(), 1));
  EXPECT_EQ(Shot(dir.path(), 5), Shot(dir.path(), 1));
}

// A fit made in one view is shown in the other and written from there; the
// view switch goes straight from one view to the other.
TEST(StereographScenario, FitKeptAcrossTheSwitchAndWrittenFromTheOtherView) {
  TempDir dir;
  const std::string out =
      RunExamples(dir, kStart + "RTH01\nZD3\n7\nZWfrom the net\nZQQY");
  EXPECT_EQ(qx::test::ReadFile(dir / "ORTHEX.DIR"),
            "TH01   Dir Kir T150-T350  5   0.7  56.9  45.4  64.9   9.3       from the net\r\n");
  const std::string block = "Dir Kir: \n 3.T150 - 7.T350, 5 points\n";
  EXPECT_EQ(Count(out, block), 3u);  // after D, in the net, back in the diagram
  EXPECT_EQ(Count(out, "Z I J D E R V E L D ,   O R T H E X V I N K"), 1u);
  EXPECT_EQ(Count(out, "S T E R E O G R A P H,   O R T H E X V I N K"), 0u);
  // Between entering the view and quitting the program, no option line.
  EXPECT_EQ(Count(out.substr(out.find("Z I J D E R")), "Edit, Directory & Data Format"), 1u);
  EXPECT_TRUE(Has(out, "Equal Area"));
}

TEST(StereographScenario, ConstraintsOnCirclesAndTheRefusals) {
  TempDir dir;
  // The diagram refuses C after a small circle; the net takes it after one
  // and after a great circle, and redraws.
  const std::string out = RunExamples(
      dir, kStart + "RGC01\nZS1\n10\nCQSS1\n10\nC10\n20\n200\n-10\nTI1\n10\nC\n\n\n\nQ");
  EXPECT_EQ(Count(out, "A Great Circle must be selected"), 1u);
  EXPECT_EQ(Count(out, " SC Kir: \n"), 3u);  // the diagram's fit, the net's, after C
  EXPECT_TRUE(Has(out, "Angular Height ="));
  EXPECT_TRUE(Has(out, "Constraint 1:"));
  EXPECT_FALSE(Has(out, "Kirschvink Direction must be selected first"));  // T is no command here
  EXPECT_EQ(Count(out, " GCnKir: \n"), 2u);  // after I, after C
}

TEST(StereographScenario, ZeroIntensitiesAndHelp) {
  TempDir dir;
  WriteSampleFile(dir.path(), LoadedTable({{0, 0, 0}, {0, 0, 0}}), "ZERO");
  const auto r = RunHeadless(dir.path(), kStart + "RZERO\nS?xQ");
  EXPECT_FALSE(Has(r.out, "E R R O R")) << r.out;
  EXPECT_TRUE(Has(r.out, "S T E R E O G R A P H   w i t h   O R T H E X V I N K\n"));
  EXPECT_TRUE(Has(r.out, "W: Write the determined direction to the file\n"
                         "Q or END: EXIT STEREOGRAPH DIAGRAM\n"));
  EXPECT_FALSE(Has(r.out, "T: Calculation"));
}

// The entry picture of each view of an example sample, on both screen
// types, as committed.
class GoldenViewPicture : public ::testing::TestWithParam<std::tuple<char, char>> {};

TEST_P(GoldenViewPicture, IsTheCommittedOne) {
  const auto [view, screen] = GetParam();
  const std::string sample = view == 'Z' ? "TH01" : "GC01";
  TempDir dir;
  RunExamples(dir, std::string{screen} + "\n\n\nR" + sample + "\n" + view + "Q");
  const std::string png = ShotBytes(dir.path(), 1);
  ASSERT_FALSE(png.empty());
  const std::string name =
      (view == 'Z' ? "zijderveld-" : "stereograph-") + sample + "-" + screen + ".png";
  qx::test::ExpectGolden(qx::test::GoldenFile(name), png);
}

std::string ViewAndScreen(const ::testing::TestParamInfo<std::tuple<char, char>>& info) {
  return {std::get<0>(info.param), std::get<1>(info.param)};
}

INSTANTIATE_TEST_SUITE_P(Examples, GoldenViewPicture,
                         ::testing::Combine(::testing::Values('Z', 'S'),
                                            ::testing::Values('E', 'C')),
                         ViewAndScreen);

}  // namespace
}  // namespace orthex
