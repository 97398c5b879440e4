// The test picture: every drawing primitive of orthex's graphics on both
// screen types, written as testpicture-E.png and testpicture-C.png (into
// $QX_SCREENSHOTS when set, else the working folder) for anyone to look at,
// and compared with the committed golden copies.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "orthex/ecran.h"
#include "platform/graphics/headlessscreen.h"
#include "platform/graphics/pngfile.h"
#include "tests/support/golden.h"
#include "tests/support/pixels.h"
#include "tests/support/scenario.h"
#include "tests/support/scripted.h"

namespace orthex {
namespace {

// Sets a colour on screen type E only, as the views do.
void Colour(Ecran& e, int colour) {
  // On the other type the call does nothing, so the drawing functions can name colours without
  // asking which screen they are on.
  if (e.scale().screen_type == 'E') e.screen().Colour(colour);
}

void DrawMarkers(Ecran& e, float top) {
  const float cw = e.scale().column_width;
  Colour(e, 14);
  e.LabelAt(0, top, "Markers 1 2 3:");
  using Marker = void (Ecran::*)(float, float, float);
  // Member pointers let one loop draw all the kinds. This array, the names and the colours run in
  // parallel and must keep the same order and length.
  const Marker markers[] = {&Ecran::FilledSquare, &Ecran::OpenSquare, &Ecran::Cross,
                            &Ecran::DottedCross};
  const char* names[] = {"filled", "open", "cross", "dotted"};
  const int colours[] = {10, 11, 2, 9};
  for (int m = 0; m < 4; ++m) {
    const float y = top + (m + 1) * e.scale().row_height;
    Colour(e, 6);
    e.LabelAt(0, y, names[m]);
    Colour(e, colours[m]);
    const Marker draw = markers[m];
    // Sizes 1, 2 and 3 go to columns 9, 11 and 13, clear of the name at the left.
    for (int s = 1; s <= 3; ++s) (e.*draw)((7 + 2 * s) * cw, y, static_cast<float>(s));
  }
}

void DrawSegments(Ecran& e, float left, float top) {
  Colour(e, 14);
  e.LabelAt(left, top, "Segments");
  const float y = top + e.scale().row_height;
  Colour(e, 15);
  e.Segment(left, y, left + 4, y);                       // solid
  e.DottedSegment(left, y + 0.4f, left + 4, y + 0.4f);   // dotted
  // Goes on from (left + 4, y + 0.4), where the dotted segment ended, and the next call from (left
  // + 4, y + 2). Moving or inserting a segment here changes both lines.
  e.SegmentTo(left + 4, y + 2);                          // from the last point
  e.DottedSegmentTo(left, y + 2);
  e.Segment(left, y + 2, left + 4, y + 0.8f);            // slanted
  // A path crossing the horizontal: solid and green below, dotted and cyan above.
  const float z[] = {1, 0.5f, -0.5f, -1, 0, 1};
  // A segment of no length that sets the starting point and its z for the calls in the loop.
  e.HemisphereSegment(left, y + 3, left, y + 3, z[0], 10, 11);
  // Odd points lie 0.6 lower, which makes a zigzag. Between i = 1 and i = 2 z goes from 0.5 to
  // -0.5, and at i = 4 it is exactly 0, so both a crossing and the boundary value are drawn.
  for (int i = 1; i < 6; ++i) e.HemisphereSegmentTo(left + 0.8f * i, y + 3 + (i % 2) * 0.6f, z[i], 10, 11);
}

void DrawNet(Ecran& e) {
  const float r = 5;
  // Leaves 0.3 between the circle and the right edge; cy puts its top at y = 1.
  const float cx = e.scale().screen_width - 0.3f - r;
  const float cy = 1.0f + r;
  Colour(e, 14);
  e.WorldCircle(cx, cy, r);
  e.Cross(cx, cy, 2);
  // Ticks across the circle at its four quarter points, from 4.83 to 5.17 from the centre for r =
  // 5.
  for (int side : {-1, 1}) {
    e.Segment(cx + side * (r - r / 30), cy, cx + side * (r + r / 30), cy);
    e.Segment(cx, cy + side * (r - r / 30), cx, cy + side * (r + r / 30));
  }
  e.LabelAt(cx, cy - r, "N");
  Colour(e, 2);
  e.WorldCircle(cx + 2, cy + 1, 1);
  Colour(e, 15);
  e.Segment(cx - 2, cy - 2, cx - 2, cy - 2);  // a one-pixel dot
  Colour(e, 12);
  // Centred on the bottom right corner, so its ink reaches the last column and the last row; the
  // ink checks in the read-back test rely on this.
  e.WorldCircle(e.scale().screen_width, e.scale().screen_height, 2);  // cut by the corner
  // Both ends lie outside the screen. The line enters at the left edge 2 units above the bottom
  // and leaves through the bottom at x = 2.5.
  e.Segment(-5, e.scale().screen_height - 6, 5, e.scale().screen_height + 2);  // cut by the edges
}

void DrawTexts(Ecran& e, float top) {
  qx::GraphicsScreen& s = e.screen();
  const float rh = e.scale().row_height;
  Colour(e, 6);
  e.NumberAt(e.scale().column_width, top, 123);
  e.NumberAt(8 * e.scale().column_width, top, -45);
  e.LabelAt(0, top + rh, "\xF8 \xE0 \xE1 \x9B \x9D \xAF \xC9\xCD\xBB \xDA\xC4\xBF \xB0\xB1\xB2\xDB");
  if (e.scale().screen_type == 'E')
    for (int c = 0; c < 16; ++c) {
      // Each number is drawn in the colour it names, three columns apart: 0 at column 1, 15 at
      // column 46.
      s.Colour(c);
      e.NumberAt((c * 3 + 1) * e.scale().column_width, top + 2 * rh, c);
    }
  Colour(e, 5);
  // PrintLine ends this row, so the prompt printed last stands on the row below it.
  s.Locate(24, 1);
  s.PrintLine(std::string("Screen type ") + e.scale().screen_type +
              ", Maximum Intensity = 12.5 mA/m");
  Colour(e, 14);
  s.Print("Option [? for HELP]:");
}

void DrawTestPicture(Ecran& e) {
  const float rh = e.scale().row_height;
  DrawMarkers(e, 2 * rh);
  DrawSegments(e, 0.5f, 8 * rh);
  DrawTexts(e, 17 * rh);
  DrawNet(e);
}

std::filesystem::path PictureFolder() {
  const char* folder = std::getenv("QX_SCREENSHOTS");
  // A variable that is set but empty counts as unset; the null test must come first.
  return folder != nullptr && *folder ? folder : ".";
}

// The test picture on a headless screen of one type, its text on a console.
struct DrawnPicture {
  // The screen is built on the console inside text, so text has to be declared before it: members
  // are initialised in the order of declaration. The Ecran is needed only while drawing; the
  // picture stays in the screen.
  explicit DrawnPicture(char type) : screen(ModeOf(type), text.console) {
    Ecran ecran(screen, ScreenScale(type));
    DrawTestPicture(ecran);
  }
  qx::test::Scripted text{""};
  qx::HeadlessScreen screen;
};

class TestPicture : public ::testing::TestWithParam<char> {};

TEST_P(TestPicture, IsWrittenAndReadsBackAsDrawn) {
  const DrawnPicture picture(GetParam());
  const qx::Framebuffer& frame = picture.screen.framebuffer();
  // Does nothing when the folder exists; a new one named by the variable has to be made before the
  // file can be written.
  std::filesystem::create_directories(PictureFolder());
  const auto path = PictureFolder() / (std::string("testpicture-") + GetParam() + ".png");
  ASSERT_TRUE(qx::WritePng(frame, path.string()));
  qx::Framebuffer back(ModeOf(GetParam()));
  ASSERT_TRUE(qx::ReadPng(path.string(), back));
  // This form of std::equal takes the length from the first range alone, which is enough because
  // both framebuffers have the same mode.
  EXPECT_TRUE(std::equal(back.pixels().begin(), back.pixels().end(), frame.pixels().begin()));
  const qx::test::Ink ink = qx::test::InkOf(back);
  EXPECT_EQ(ink.right, back.width() - 1);  // the circle cut by the corner
  EXPECT_EQ(ink.bottom, back.height() - 1);
  EXPECT_NE(picture.text.Output().find("Screen type"), std::string::npos);
}

class GoldenTestPicture : public ::testing::TestWithParam<char> {};

TEST_P(GoldenTestPicture, IsTheCommittedOne) {
  const DrawnPicture picture(GetParam());
  const std::string name = std::string("testpicture-") + GetParam() + ".png";
  // A folder of its own keeps this file apart from the copy that the other test leaves for
  // viewing.
  qx::test::TempDir dir;
  ASSERT_TRUE(qx::WritePng(picture.screen.framebuffer(), (dir / name).string()));
  qx::test::ExpectGolden(qx::test::GoldenFile(name), qx::test::ReadFile(dir / name));
}

// Ends the test names in E or C in place of the index that GoogleTest gives by default.
std::string TypeName(const ::testing::TestParamInfo<char>& info) {
  return std::string(1, info.param);
}

INSTANTIATE_TEST_SUITE_P(ScreenTypes, TestPicture, ::testing::Values('E', 'C'));
INSTANTIATE_TEST_SUITE_P(ScreenTypes, GoldenTestPicture, ::testing::Values('E', 'C'), TypeName);

}  // namespace
}  // namespace orthex
