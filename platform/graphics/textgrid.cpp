#include "platform/graphics/textgrid.h"

#include <algorithm>
#include <utility>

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

void TextGrid::DrawCells(std::string_view cells) {
  frame_.PlotText((column_ - 1) * 8, (row_ - 1) * font_->height, font_->glyphs, font_->height,
                  cells, frame_.ModeColour(colour_), 0);
}

void TextGrid::Print(std::string_view text) {
  // Nothing to draw and no wrap: only the cursor moves.
  if (frame_.unseen() && std::cmp_less(text.size(), kScreenColumns - column_ + 1)) {
    column_ += static_cast<int>(text.size());
    return;
  }
  // Row by row: what fits on the rest of the row, then the wrap.
  while (!text.empty()) {
    const auto room = static_cast<std::size_t>(kScreenColumns - column_ + 1);
    const std::string_view run = text.substr(0, room);
    DrawCells(run);
    column_ += static_cast<int>(run.size());
    text.remove_prefix(run.size());
    if (column_ > kScreenColumns) NewLine();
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
  DrawCells(" ");
}

}  // namespace qx
