#include "platform/graphics/graphicsscreen.h"

namespace qx {
namespace {

// The longest line BASIC's line input took.
constexpr std::size_t kMaxLine = 255;

int DefaultColour(ScreenMode mode) { return mode == ScreenMode::kEga ? 15 : 1; }

}  // namespace

GraphicsScreen::GraphicsScreen(ScreenMode mode) : frame_(mode), raster_(frame_), grid_(frame_) {
  GraphicsScreen::Colour(DefaultColour(mode));
}

void GraphicsScreen::SelectMode(ScreenMode mode) {
  frame_.SelectMode(mode);
  grid_.Reset();
  raster_.Clear();
  // The mode's own colour; a back end's text console keeps its colour.
  GraphicsScreen::Colour(DefaultColour(mode));
}

void GraphicsScreen::Print(std::string_view text) { grid_.Print(text); }

void GraphicsScreen::NewLine() { grid_.NewLine(); }

void GraphicsScreen::Colour(int pc_colour) {
  raster_.SetColour(pc_colour);
  grid_.SetColour(pc_colour);
}

void GraphicsScreen::Locate(int row, int column) { grid_.Locate(row, column); }

void GraphicsScreen::Clear() {
  raster_.Clear();
  grid_.Home();
}

std::string GraphicsScreen::ReadLine() {
  std::string text;
  for (;;) {
    const std::string key = ReadKey();
    if (Closed() || (key.size() == 1 && key[0] == keys::kEnter)) break;
    if (key.size() != 1) continue;
    const auto c = static_cast<unsigned char>(key[0]);
    if (c == keys::kBackspace) {
      if (!text.empty()) {
        text.pop_back();
        grid_.EraseBack();
      }
    } else if (c == keys::kEscape) {
      for (; !text.empty(); text.pop_back()) grid_.EraseBack();
    } else if (c >= 32 && text.size() < kMaxLine) {
      text += key;
      Echo(key);
    }
  }
  EchoNewLine();
  return text;
}

}  // namespace qx
