#include "platform/graphics/framebuffer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "platform/graphics/raster.h"
#include "platform/graphics/textgrid.h"
#include "tests/support/pixels.h"

namespace qx {
namespace {

// A screen as the views draw on it: raster and text grid over one framebuffer.
struct Screen {
  explicit Screen(ScreenMode mode) : frame(mode), raster(frame), grid(frame) {}
  Framebuffer frame;
  Raster raster;
  TextGrid grid;
};

// One random drawing step of every kind the views make: lines of three
// styles running on and off the screen, circles of both aspects, boxes,
// points, text that wraps and scrolls the screen, colours, and now and then
// a cleared screen.
void DrawStep(Screen& s, std::mt19937& random) {
  const auto coordinate = [&](int size) {
    return static_cast<float>(std::uniform_real_distribution<double>(-80, size + 80)(random));
  };
  const float w = static_cast<float>(s.frame.width()), h = static_cast<float>(s.frame.height());
  const std::uint16_t styles[] = {kSolid, kDotted, 0xF0F0};
  switch (random() % 10) {
    case 0:
      s.raster.Line(coordinate(640), coordinate(350), coordinate(640), coordinate(350),
                    styles[random() % 3]);
      break;
    case 1:
      s.raster.LineTo(coordinate(640), coordinate(350), styles[random() % 3]);
      break;
    case 2:
      s.raster.Circle(coordinate(640), coordinate(350), static_cast<float>(random() % 200) / 3,
                      random() % 2 ? 0.5f : 1.8f);
      break;
    case 3:
      s.raster.Box(coordinate(640), coordinate(350), coordinate(640), coordinate(350));
      break;
    case 4:
      s.raster.FilledBox(coordinate(80), coordinate(80), coordinate(80), coordinate(80));
      break;
    case 5:
      s.raster.Point(coordinate(640), coordinate(350));
      break;
    case 6: {
      s.grid.Locate(static_cast<int>(random() % 25) + 1, static_cast<int>(random() % 80) + 1);
      std::string text(random() % 100, ' ');
      for (char& c : text) c = static_cast<char>(random() % 256);
      s.grid.Print(text);
      break;
    }
    case 7:
      s.grid.Locate(25, 1);
      if (random() % 100 == 0) s.grid.NewLine();  // the picture moves up
      s.grid.EraseBack();
      break;
    case 8:
      s.raster.SetColour(static_cast<int>(random() % 16));
      s.grid.SetColour(static_cast<int>(random() % 16));
      break;
    default:
      if (random() % 2000 == 0) s.raster.Clear();
      s.raster.Line(0, 0, w - 1, h - 1, kDotted);
      break;
  }
}

// What is painted later, when the picture is looked at, comes out pixel for
// pixel as what is painted at once: the same steps drawn on a screen looked
// at after each step and on one looked at only at the end, in both modes,
// over more steps than the framebuffer keeps unpainted.
TEST(Framebuffer, APicturePaintedWhenLookedAtIsThePicturePaintedAtOnce) {
  for (ScreenMode mode : {ScreenMode::kEga, ScreenMode::kCga}) {
    Screen at_once(mode), later(mode);
    std::mt19937 random_a(7), random_b(7);
    for (int step = 0; step < 40000; ++step) {
      DrawStep(at_once, random_a);
      static_cast<void>(at_once.frame.pixels());
      DrawStep(later, random_b);
    }
    const auto a = at_once.frame.pixels(), b = later.frame.pixels();
    EXPECT_TRUE(std::equal(a.begin(), a.end(), b.begin(), b.end()));
  }
}

// However long the list of what is still to be painted grows, nothing of
// it is lost.
TEST(Framebuffer, NothingPaintedIsLostHoweverLongTheListGrows) {
  Screen s(ScreenMode::kEga);
  s.raster.SetColour(15);
  constexpr int kPoints = 100000;
  for (int i = 0; i < kPoints; ++i) s.raster.Point(static_cast<float>(i % 640), static_cast<float>(i / 640));
  EXPECT_EQ(test::InkOf(s.frame).count, kPoints);
}

// A new mode drops what was still to be painted for the old one.
TEST(Framebuffer, ANewModeStartsBlank) {
  Screen s(ScreenMode::kEga);
  s.raster.SetColour(14);
  s.raster.FilledBox(0, 0, 639, 349);
  s.frame.SelectMode(ScreenMode::kCga);
  EXPECT_EQ(s.frame.height(), 200);
  const auto pixels = s.frame.pixels();
  EXPECT_EQ(pixels.size(), 640u * 200u);
  EXPECT_TRUE(std::all_of(pixels.begin(), pixels.end(), [](std::uint8_t p) { return p == 0; }));
}

}  // namespace
}  // namespace qx
