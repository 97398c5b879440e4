// Pages drawn as a plotter draws them, measured on the picture: lengths and
// character sizes at their true size, pen widths, dashes, clipping.
#include <gtest/gtest.h>

#include <string>

#include "hpgl/interpreter.h"
#include "render/document.h"
#include "tests/render/images.h"

namespace qx::render {
namespace {

using test::BoxOf;
using test::Grey;
using test::InkOf;

// At 127 dpi a pixel is a fifth of a millimetre.
constexpr double kDpi = 127;
constexpr double kMmPerPixel = 0.2;

// The pixel of a point in plotter units.
int Column(double x) { return static_cast<int>((x - hpgl::kSheet.left) / 40 / kMmPerPixel); }
int Row(double y) { return static_cast<int>((hpgl::kSheet.top - y) / 40 / kMmPerPixel); }

Grey Picture(const std::string& hpgl, const Pens& pens = {}) {
  return test::GreyOfPng(DocumentBytes(hpgl::ReadDrawing(hpgl).pages, Format::kPng, {kDpi, pens}));
}

TEST(RenderTest, TheSheetIsA4AtItsTrueSize) {
  const Grey sheet = Picture("IN;");
  EXPECT_EQ(sheet.width, 1485);
  EXPECT_EQ(sheet.height, 1050);
}

TEST(RenderTest, InkAtTheSizeThePlotFileGaveIt) {
  const struct {
    const char* what;
    std::string hpgl;
    double width, height;  // of the ink, mm
  } cases[] = {
      // the pen's round ends add its width, 0.3 mm
      {"a line of 10 cm", "IN;PA1000,4000;PD;PA5000,4000;PU;", 100.3, 0.3},
      {"a circle of 2 cm across", "IN;PA4000,4000;CI400,1;", 20.3, 20.3},
      {"a capital 1 cm wide, 1.5 cm high", "IN;SI1,1.5;PA2000,2000;LBH\x03", 10.3, 15.3},
      {"the same turned upright", "IN;SI1,1.5;DI0,1;PA2000,2000;LBH\x03", 15.3, 10.3},
      {"two capitals a character space apart", "IN;SI1,1.5;PA2000,2000;LBHH\x03", 25.3, 15.3},
      {"the wide pen, 0.7 mm", "IN;SP8;PA1000,4000;PD;PA5000,4000;PU;", 100.7, 0.7},
      {"a line clipped by the window", "IN;IW1000,1000,2000,2000;PA500,1500;PD;PA2500,1500;PU;",
       25.3, 0.3},
      {"a label clipped by the window", "IN;IW1000,0,1400,8000;SI1,1.5;PA1000,2000;LBHH\x03",
       10, 15.3},
  };
  for (const auto& c : cases) {
    const test::InkBox box = BoxOf(InkOf(Picture(c.hpgl)));
    EXPECT_NEAR(box.width() * kMmPerPixel, c.width, 0.4) << c.what;
    EXPECT_NEAR(box.height() * kMmPerPixel, c.height, 0.4) << c.what;
  }
}

// The lengths of the runs of ink along the row y.
std::vector<int> RunsAlong(const Grey& picture, int y) {
  const test::Mask ink = InkOf(picture);
  std::vector<int> runs;
  bool in = false;
  for (int x = 0; x < ink.width; ++x) {
    if (ink.At(x, y) && !in) runs.push_back(0);
    in = ink.At(x, y);
    if (in) ++runs.back();
  }
  return runs;
}

TEST(RenderTest, DashesOfTheLineTypeAndItsPatternLength) {
  // 4 % of the default P1-P2 (12322 units) is 12.3 mm: half of it drawn
  const Grey picture = Picture("IN;LT2,4;PA1000,4000;PD;PA5000,4000;PU;");
  const std::vector<int> runs = RunsAlong(picture, Row(4000));
  ASSERT_EQ(runs.size(), 9u);  // 100 mm of 12.3 mm patterns
  EXPECT_NEAR(runs[0] * kMmPerPixel, 6.2 + 0.3, 0.4);
  // mm mode: a pattern of 10 mm, 70 % drawn
  const auto mm = RunsAlong(Picture("IN;LT3,10,1;PA1000,4000;PD;PA5000,4000;PU;"), Row(4000));
  EXPECT_NEAR(mm[0] * kMmPerPixel, 7 + 0.3, 0.4);
}

TEST(RenderTest, APenFileSetsColourAndWidth) {
  const std::string line = "IN;SP2;PA1000,4000;PD;PA5000,4000;PU;";
  // the carousel's red pen 2 (the grey of d00000), and a green one of 1 mm
  const auto pens = ReadPens("2 #00d000 1.0\n");
  ASSERT_TRUE(std::holds_alternative<Pens>(pens));
  const Grey green = Picture(line, std::get<Pens>(pens));
  EXPECT_NEAR(green.At(Column(3000), Row(4000)), 122, 3);
  EXPECT_NEAR(BoxOf(InkOf(green, 200)).height() * kMmPerPixel, 1, 0.2);
  const auto wide = ReadPens("2 red 1.0\n");
  EXPECT_NEAR(Picture(line, std::get<Pens>(wide)).At(Column(3000), Row(4000)), 62, 3);
}

}  // namespace
}  // namespace qx::render
