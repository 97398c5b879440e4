#include "platform/graphics/headlessscreen.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "tests/support/pixels.h"
#include "platform/graphics/pngfile.h"
#include "tests/support/scenario.h"
#include "platform/streamconsole.h"

// When SDL gives up on a display it leaves a buffer of the D-Bus library
// behind; that is not ours to free.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }

namespace qx {
namespace {

class HeadlessScreenTest : public ::testing::Test {
 protected:
  explicit HeadlessScreenTest(std::string input = "") : in(std::move(input)) {}
  std::istringstream in;
  std::ostringstream out;
  StreamConsole text{in, out};
};

TEST_F(HeadlessScreenTest, TextPrintedOnTheScreenIsPrintedOnTheConsoleToo) {
  HeadlessScreen screen(ScreenMode::kEga, text);
  screen.Locate(24, 1);
  screen.PrintLine("Status");
  screen.Locate(1, 5);
  screen.Print("Option");
  screen.Locate(1, 1);
  screen.PrintLine("Fit:");
  EXPECT_EQ(out.str(), "Status\nFit:Option\n");
  EXPECT_GT(test::InkOf(screen.framebuffer()).count, 0);
}

TEST_F(HeadlessScreenTest, AnUnseenScreenPrintsTheSameTextAndPaintsNothing) {
  std::istringstream seen_in;
  std::ostringstream seen_out;
  StreamConsole seen_text{seen_in, seen_out};
  HeadlessScreen seen(ScreenMode::kEga, seen_text);
  const auto unseen = HeadlessScreen::Unseen(ScreenMode::kEga, text);
  for (HeadlessScreen* screen : {&seen, unseen.get()}) {
    screen->Colour(14);
    screen->Locate(3, 70);
    screen->PrintLine("12");
    screen->raster().Line(10, 10, 300, 200);
    screen->raster().FilledBox(5, 5, 50, 50);
    screen->raster().Circle(320, 170, 40);
    screen->Print("Option [? for HELP]:");
    screen->NewLine();
  }
  EXPECT_EQ(out.str(), seen_out.str());
  EXPECT_GT(test::InkOf(seen.framebuffer()).count, 0);
  EXPECT_EQ(test::InkOf(unseen->framebuffer()).count, 0);
  EXPECT_EQ(unseen->raster().last_point().x, seen.raster().last_point().x);
}

class ScriptedHeadlessTest : public HeadlessScreenTest {
 protected:
  ScriptedHeadlessTest() : HeadlessScreenTest("Dx\n12.5\n") {}
};

TEST_F(ScriptedHeadlessTest, KeysComeFromTheConsoleOnlyWhenWaitedFor) {
  HeadlessScreen screen(ScreenMode::kEga, text);
  EXPECT_EQ(screen.PollKey(), "");
  EXPECT_EQ(screen.ReadKey(), "D");
  EXPECT_EQ(screen.ReadKey(), "x");
  EXPECT_EQ(screen.ReadKey(), "\r");
  EXPECT_EQ(screen.ReadLine(), "12.5");
  EXPECT_THROW(screen.ReadKey(), EndOfInput);
}

TEST_F(ScriptedHeadlessTest, LineTypedIsShownOnceOnTheConsoleAndOnTheScreen) {
  in.str("12.5\n");
  HeadlessScreen screen(ScreenMode::kEga, text);
  screen.Print("Value: ");
  EXPECT_EQ(screen.ReadLine(), "12.5");
  EXPECT_EQ(out.str(), "Value: 12.5\n");
  EXPECT_EQ(screen.Row(), 2);
  // The typed characters are drawn after the prompt, in cells 8 to 11.
  const test::Ink ink = test::InkOf(screen.framebuffer());
  EXPECT_LT(ink.right, 11 * 8);
  EXPECT_GE(ink.right, 10 * 8);
}

TEST_F(ScriptedHeadlessTest, SavesANumberedPictureEachTimeItWaits) {
  test::TempDir dir;
  const std::filesystem::path folder = std::filesystem::path(dir.path()) / "shots";
  HeadlessScreen screen(ScreenMode::kCga, text, folder.string());
  screen.raster().Line(0, 0, 639, 199);
  screen.ReadKey();
  screen.raster().Line(0, 199, 639, 0);
  screen.ReadKey();
  screen.ReadKey();
  const auto pixels = screen.framebuffer().pixels();
  const std::vector<std::uint8_t> shown(pixels.begin(), pixels.end());
  screen.ReadLine();
  EXPECT_EQ(screen.screenshots_taken(), 4);
  Framebuffer first(ScreenMode::kCga), last(ScreenMode::kCga);
  ASSERT_TRUE(ReadPng((folder / "0001.png").string(), first));
  ASSERT_TRUE(ReadPng((folder / "0004.png").string(), last));
  EXPECT_EQ(test::InkOf(first).count, 640);
  EXPECT_EQ(std::vector<std::uint8_t>(last.pixels().begin(), last.pixels().end()), shown);
}

// Width and height from a PNG file's header.
std::pair<int, int> PngSize(const std::filesystem::path& file) {
  const std::string bytes = test::ReadFile(file);
  const auto be32 = [&](std::size_t at) {
    int v = 0;
    for (std::size_t i = 0; i < 4; ++i) v = v * 256 + static_cast<unsigned char>(bytes.at(at + i));
    return v;
  };
  return {be32(16), be32(20)};
}

TEST_F(ScriptedHeadlessTest, PicturesHaveTheMonitorsShapeInBothModes) {
  for (ScreenMode mode : {ScreenMode::kEga, ScreenMode::kCga}) {
    test::TempDir dir;
    const std::filesystem::path folder = std::filesystem::path(dir.path()) / "shots";
    HeadlessScreen screen(mode, text, folder.string());
    const int bottom = screen.framebuffer().height() - 1;
    screen.raster().Line(0, bottom, 639, bottom);  // the last row reaches the picture's foot
    screen.ReadKey();
    EXPECT_EQ(PngSize(folder / "0001.png"), std::make_pair(640, 480));
    Framebuffer back(mode);
    ASSERT_TRUE(ReadPng((folder / "0001.png").string(), back));
    EXPECT_TRUE(std::equal(back.pixels().begin(), back.pixels().end(),
                           screen.framebuffer().pixels().begin()));
  }
}

TEST_F(HeadlessScreenTest, APictureThatCannotBeWrittenIsReportedOnce) {
  in.str("ab");
  test::TempDir dir;
  const std::filesystem::path blocker = std::filesystem::path(dir.path()) / "file";
  { std::ofstream(blocker) << "x"; }
  HeadlessScreen screen(ScreenMode::kEga, text, (blocker / "shots").string());
  screen.ReadKey();
  screen.ReadKey();
  EXPECT_EQ(screen.screenshots_taken(), 0);
  EXPECT_EQ(test::Lines(out.str()).size(), 1u);
  EXPECT_NE(out.str().find("Cannot write the screen picture"), std::string::npos);
}

TEST_F(HeadlessScreenTest, ChosenByTheEnvironment) {
  setenv("QX_SCREEN", "headless", 1);
  EXPECT_NE(dynamic_cast<HeadlessScreen*>(OpenGraphicsScreen(ScreenMode::kEga, text).get()),
            nullptr);
  EXPECT_EQ(out.str(), "");
}

TEST_F(HeadlessScreenTest, WithoutADisplayTheDefaultIsHeadlessWithoutAWord) {
  unsetenv("QX_SCREEN");
  unsetenv("DISPLAY");
  unsetenv("WAYLAND_DISPLAY");
  EXPECT_NE(dynamic_cast<HeadlessScreen*>(OpenGraphicsScreen(ScreenMode::kEga, text).get()),
            nullptr);
  EXPECT_EQ(out.str(), "");
}

TEST_F(HeadlessScreenTest, WindowWithoutADisplayIsReportedAndDrawnOffScreen) {
  setenv("QX_SCREEN", "window", 1);
  unsetenv("DISPLAY");
  unsetenv("WAYLAND_DISPLAY");
  unsetenv("SDL_VIDEODRIVER");
  const auto screen = OpenGraphicsScreen(ScreenMode::kCga, text);
  EXPECT_NE(dynamic_cast<HeadlessScreen*>(screen.get()), nullptr);
  EXPECT_EQ(screen->mode(), ScreenMode::kCga);
  EXPECT_EQ(test::Lines(out.str()).size(), 1u);
  EXPECT_EQ(out.str(), "No graphics window: no display\n");
}

TEST_F(HeadlessScreenTest, DisplayThatCannotBeReachedIsReportedAndDrawnOffScreen) {
  unsetenv("QX_SCREEN");
  setenv("DISPLAY", ":987", 1);
  unsetenv("WAYLAND_DISPLAY");
  unsetenv("SDL_VIDEODRIVER");
  const auto screen = OpenGraphicsScreen(ScreenMode::kEga, text);
  EXPECT_NE(dynamic_cast<HeadlessScreen*>(screen.get()), nullptr);
  EXPECT_EQ(test::Lines(out.str()).size(), 1u);
  EXPECT_EQ(out.str().rfind("No graphics window: ", 0), 0u);
}

}  // namespace
}  // namespace qx
