#include "platform/graphics/headlessscreen.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "platform/graphics/pngfile.h"

namespace qx {

HeadlessScreen::HeadlessScreen(ScreenMode mode, Console& text, std::string screenshots)
    : GraphicsScreen(mode), text_(text), folder_(std::move(screenshots)) {}

std::unique_ptr<HeadlessScreen> HeadlessScreen::Unseen(ScreenMode mode, Console& text) {
  auto screen = std::make_unique<HeadlessScreen>(mode, text);
  screen->LeavePictureUnseen();
  return screen;
}

void HeadlessScreen::Print(std::string_view text) {
  GraphicsScreen::Print(text);
  text_.Print(text);
}

void HeadlessScreen::NewLine() {
  GraphicsScreen::NewLine();
  text_.NewLine();
}

void HeadlessScreen::Colour(int pc_colour) {
  GraphicsScreen::Colour(pc_colour);
  text_.Colour(pc_colour);
}

void HeadlessScreen::Locate(int row, int column) {
  GraphicsScreen::Locate(row, column);
  text_.Locate(row, column);
}

void HeadlessScreen::Clear() {
  GraphicsScreen::Clear();
  text_.Clear();
}

std::string HeadlessScreen::ReadLine() {
  Screenshot();
  std::string line = text_.ReadLine();
  Echo(line);
  EchoNewLine();
  return line;
}

std::string HeadlessScreen::ReadKey() {
  Screenshot();
  return text_.ReadKey();
}

void HeadlessScreen::Screenshot() {
  if (folder_.empty() || failed_) return;
  char name[16];
  std::snprintf(name, sizeof name, "%04d.png", taken_ + 1);
  const std::filesystem::path path = std::filesystem::path(folder_) / name;
  std::error_code error;
  std::filesystem::create_directories(folder_, error);
  if (!WritePng(framebuffer(), path.string(), PngShape::kMonitor)) {
    failed_ = true;
    text_.PrintLine("Cannot write the screen picture " + path.string());
    return;
  }
  ++taken_;
}

}  // namespace qx
