// The PNG's raster: a path's lines inked once where they meet, and big
// pictures (drawn and deflated in parts at once) read back whole.
#include "render/raster.h"

#include <gtest/gtest.h>
#include <sched.h>

#include <cmath>
#include <string>

#include "hpgl/interpreter.h"
#include "render/document.h"
#include "render/pngwrite.h"
#include "tests/render/images.h"

namespace qx::render {
namespace {

using hpgl::Point;

constexpr double kScale = 0.5;  // pixels per plotter unit

std::vector<std::uint32_t> PixelsOf(const TiledPicture& view) {
  std::vector<std::uint32_t> pixels;
  for (int y = 0; y < view.height; ++y)
    for (int x = 0; x < view.width; ++x) pixels.push_back(view.At(x, y));
  return pixels;
}

// The picture of one path through the points, with pen 1 of the carousel.
std::vector<std::uint32_t> PathPicture(const std::vector<std::vector<Point>>& lines,
                                       const hpgl::Dashes* dashes = nullptr) {
  Raster raster(200, 100, kScale);
  raster.BeginPath(Pens()[1], dashes);
  for (const auto& line : lines) {
    raster.MoveTo(line[0]);
    for (const Point& p : line) raster.LineTo(p);
  }
  raster.StrokePath();
  return PixelsOf(raster.Picture());
}

// Points on the sheet by their pixel.
Point At(double x, double y) { return {hpgl::kSheet.left + x / kScale, hpgl::kSheet.top - y / kScale}; }

TEST(RasterTest, ALineBackOverItselfIsInkedOnce) {
  // to and fro in one path: the edges keep the shades of one line
  const auto once = PathPicture({{At(20, 30.3), At(180, 70.6)}});
  EXPECT_EQ(PathPicture({{At(20, 30.3), At(180, 70.6), At(20, 30.3)}}), once);
  EXPECT_EQ(PathPicture({{At(20, 30.3), At(180, 70.6)}, {At(180, 70.6), At(20, 30.3)}}), once);
}

TEST(RasterTest, DashesBeginAnewOnEachLineOfAPath) {
  const hpgl::Dashes dashes{{40, 40}, 20};
  const std::vector<Point> upper{At(10, 20), At(190, 20)}, lower{At(10, 60), At(190, 60)};
  const auto both = PathPicture({upper, lower}, &dashes);
  // the lower line's dashes stand where the upper's do
  for (int x = 0; x < 200; ++x) EXPECT_EQ(both[20 * 200 + x], both[60 * 200 + x]) << x;
  // a pattern started 20 units in: 10 pixels drawn at the start, then 20 left
  EXPECT_NE(both[20 * 200 + 15], 0xffffffu);
  EXPECT_EQ(both[20 * 200 + 30], 0xffffffu);
  EXPECT_NE(both[20 * 200 + 45], 0xffffffu);
}

TEST(RasterTest, APageDrawnInPartsIsDrawnAsWhole) {
  // runs of strokes of one ink over the same line, enough for several
  // parts, whose seams fall inside the runs; labels of the same pen go on
  // with a run's path, fills and other inks end it
  const hpgl::Dashes dashes{{40, 40}, 20};
  hpgl::Page page;
  for (int k = 0; k < 6000; ++k) {
    const int run = k / 1000;
    hpgl::Stroke stroke{run % 3 == 2 ? 2 : 1, {}, {At(20, 30.3 + run), At(180, 70.6 - run)}};
    if (run % 2 == 1) stroke.style.dashes = dashes;
    page.marks.emplace_back(stroke);
    if (k % 700 == 0) page.marks.emplace_back(hpgl::Label{1, {-1e4, -1e4, 1e5, 1e5}, At(60, 50), {1, 0}, 40, 60, 0, "QX"});
    if (k % 1500 == 10) page.marks.emplace_back(hpgl::Fill{3, {At(150, 90).x, At(150, 90).y, At(160, 80).x, At(160, 80).y}});
  }
  Raster whole(200, 100, kScale), in_parts(200, 100, kScale);
  DrawMarks(whole, page, Pens());
  in_parts.Draw(page, Pens());
  EXPECT_EQ(PixelsOf(in_parts.Picture()), PixelsOf(whole.Picture()));
  // one line drawn over and over in one path, in parts, is inked once
  hpgl::Page once, again;
  once.marks.emplace_back(hpgl::Stroke{1, {}, {At(20, 30.3), At(180, 70.6)}});
  again.marks.assign(3000, once.marks[0]);
  Raster one(200, 100, kScale), over(200, 100, kScale);
  one.Draw(once, Pens());
  over.Draw(again, Pens());
  EXPECT_EQ(PixelsOf(over.Picture()), PixelsOf(one.Picture()));
}

TEST(RasterTest, ALineOfNoLengthIsADot) {
  const auto dot = PathPicture({{At(50, 50)}});
  EXPECT_NE(dot[50 * 200 + 50], 0xffffffu);
  EXPECT_EQ(dot[50 * 200 + 60], 0xffffffu);
}

TEST(RasterTest, InkStaysWithinThePensReachOfShortSteepSegments) {
  // joins of segments far shorter than the pen is wide, nearly upright:
  // no sample past the round ends is inked
  const std::vector<Point> line{At(100, 50), At(100.01, 50.3), At(100.03, 50.4), At(100.02, 49.9)};
  const auto pixels = PathPicture({line});
  const double reach = Pens()[1].width_mm * kUnitsPerMm * kScale / 2;
  for (int y = 0; y < 100; ++y)
    for (int x = 0; x < 200; ++x) {
      if (pixels[static_cast<std::size_t>(y * 200 + x)] == 0xffffffu) continue;
      // the pixel's nearest corner to the line's middle is within reach
      const double dx = std::max(std::fabs(x + 0.5 - 100.015) - 0.5, 0.0);
      const double dy = std::max(std::fabs(y + 0.5 - 50.15) - 0.5, 0.0);
      EXPECT_LE(std::hypot(dx, dy), reach + 0.3) << x << "," << y;
    }
}

// At 150 dpi and more a page's rows are megabytes: drawn in tiles on
// several threads, indexed and deflated in bands.
constexpr double kBigDpi = 300, kDpi = 150;

int Column(double x, double dpi = kBigDpi) { return static_cast<int>((x - hpgl::kSheet.left) * dpi / 25.4 / 40); }
int Row(double y, double dpi = kBigDpi) { return static_cast<int>((hpgl::kSheet.top - y) * dpi / 25.4 / 40); }

TEST(RasterTest, ABigPictureReadsBackWhole) {
  std::string plot = "IN;";
  // enough lines for the threads, crossing the whole sheet
  for (int k = 0; k < 3000; ++k)
    plot += "PA" + std::to_string(k * 3) + ",0;PD;PA" + std::to_string(k * 3) + ",7000;PU;";
  plot += "PA0,7500;PD;PA10000,7500;PU;";
  const test::Grey picture = test::GreyOfPng(
      DocumentBytes(hpgl::ReadDrawing(plot).pages, Format::kPng, {kBigDpi, {}}));
  const PixelSize size = SheetPixels(kBigDpi);
  ASSERT_EQ(picture.width, size.width);
  ASSERT_EQ(picture.height, size.height);
  EXPECT_LT(picture.At(Column(5000), Row(7500)), 64);   // the last line, at the bottom of the data
  EXPECT_LT(picture.At(Column(4500), Row(3000)), 128);  // among the others
  EXPECT_EQ(picture.At(Column(9500), Row(3000)), 255);  // past them
}

// Lines of the eight pens in turn across the whole sheet, enough for the
// threads of a big page.
std::string CrossingLines() {
  std::string plot = "IN;";
  for (int k = 0; k < 3000; ++k)
    plot += "SP" + std::to_string(k % 8 + 1) + ";PA" + std::to_string(k * 3) + ",0;PD;PA" +
            std::to_string(10000 - k * 3) + ",7000;PU;";
  return plot;
}

// The PNG of the plot drawn on the calling thread's processors.
std::string PngOnProcessors(const std::string& plot, const cpu_set_t& processors) {
  cpu_set_t before;
  if (sched_getaffinity(0, sizeof before, &before) != 0 || sched_setaffinity(0, sizeof processors, &processors) != 0)
    return "";
  const std::string png = DocumentBytes(hpgl::ReadDrawing(plot).pages, Format::kPng, {kBigDpi, {}});
  sched_setaffinity(0, sizeof before, &before);
  return png;
}

TEST(RasterTest, OneProcessorDrawsTheSameBytesAsSeveral) {
  cpu_set_t all;
  ASSERT_EQ(sched_getaffinity(0, sizeof all, &all), 0);
  cpu_set_t one;
  CPU_ZERO(&one);
  for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu)
    if (CPU_ISSET(cpu, &all)) {
      CPU_SET(cpu, &one);
      break;
    }
  const std::string plot = CrossingLines();
  const std::string several = PngOnProcessors(plot, all);
  ASSERT_FALSE(several.empty());
  EXPECT_EQ(PngOnProcessors(plot, one), several);
}

// Tiles of many colours each, numbered unlike the picture's palette, and
// blank ones: each pixel comes out as its tile has it.
TEST(RasterTest, TilesOfManyColoursComeOutAsTheyAre) {
  constexpr int kColours = 200;
  TiledPicture picture{3 * kTile - 10, kTile + 20, 3, 2, std::vector<Tile>(6)};
  // greys, in order in one tile, the other way in the next
  for (int t = 0; t < 2; ++t) {
    Tile& tile = picture.tiles[static_cast<std::size_t>(t)];
    for (int i = 0; i < kColours; ++i) tile.colours.push_back(0x010101u * static_cast<std::uint32_t>(t == 0 ? i : kColours - 1 - i));
    for (int y = 0; y < kTile; ++y)
      for (int x = 0; x < kTile; ++x) tile.indices.push_back(static_cast<std::uint8_t>((x * (3 + 4 * t) + y * 5) % kColours));
  }
  Workers workers;
  const test::Grey grey = test::GreyOfPng(PngOf(picture, workers));
  ASSERT_EQ(grey.width, picture.width);
  ASSERT_EQ(grey.height, picture.height);
  int wrong = 0;
  for (int y = 0; y < picture.height; ++y)
    for (int x = 0; x < picture.width; ++x) wrong += grey.At(x, y) != (picture.At(x, y) & 0xff);
  EXPECT_EQ(wrong, 0);
}

TEST(RasterTest, MoreColoursThanAPaletteHoldsComeOutInFull) {
  std::string pens_file, plot = "IN;";
  for (int n = 1; n <= 255; ++n) {
    char line[32];
    std::snprintf(line, sizeof line, "%d #%02x%02x%02x 1.0\n", n, n, 255 - n, (n * 7) % 256);
    pens_file += line;
    plot += "SP" + std::to_string(n) + ";PA" + std::to_string(40 * n) + ",0;PD;PA" +
            std::to_string(40 * n) + ",7000;PU;";
  }
  const auto pens = ReadPens(pens_file);
  ASSERT_TRUE(std::holds_alternative<Pens>(pens));
  const std::string png =
      DocumentBytes(hpgl::ReadDrawing(plot).pages, Format::kPng, {kDpi, std::get<Pens>(pens)});
  ASSERT_EQ(png[25], 2) << "an RGB picture";  // the colour type in the header
  const test::Grey picture = test::GreyOfPng(png);
  // pen 100's line: #649c bc, grey (299 * 100 + 587 * 155 + 114 * 188) / 1000
  EXPECT_NEAR(picture.At(Column(4000, kDpi), Row(3000, kDpi)), 142, 2);
}

}  // namespace
}  // namespace qx::render
