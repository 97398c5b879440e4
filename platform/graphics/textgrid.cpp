#include "platform/graphics/textgrid.h"

#include <algorithm>

#include "platform/console.h"

namespace qx {

namespace {

const Font& FontOf(const Framebuffer& frame) {
  return frame.height() >= 350 ? Font8x14() : Font8x8();
}

}  // namespace

TextGrid::TextGrid(Framebuffer& frame) : frame_(frame), font_(&FontOf(frame)) {}

void TextGrid::Reset() {
  font_ = &FontOf(frame_);
  Home();
}

void TextGrid::DrawCell(int row, int column, unsigned char c) {
  const std::uint8_t* glyph = font_->Glyph(c);
  const std::uint8_t ink = frame_.ModeColour(colour_);
  const int left = (column - 1) * 8;
  const int top = (row - 1) * font_->height;
  frame_.PlotGlyph(left, top, glyph, font_->height, ink, 0);
}

void TextGrid::Print(std::string_view text) {
  for (char c : text) {
    DrawCell(row_, column_, static_cast<unsigned char>(c));
    if (++column_ > kScreenColumns) NewLine();
  }
}

void TextGrid::NewLine() {
  column_ = 1;
  if (row_ < kScreenRows) {
    ++row_;
    return;
  }
  frame_.ScrollUp(font_->height);
}

void TextGrid::Locate(int row, int column) {
  row_ = std::clamp(row, 1, kScreenRows);
  column_ = std::clamp(column, 1, kScreenColumns);
}

void TextGrid::EraseBack() {
  if (column_ > 1) {
    --column_;
  } else if (row_ > 1) {
    --row_;
    column_ = kScreenColumns;
  } else {
    return;
  }
  DrawCell(row_, column_, ' ');
}

}  // namespace qx
