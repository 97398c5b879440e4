// The 80 x 25 text grid drawn over the graphics, as the PC printed in its
// graphics modes: each character paints its whole cell (8 x 14 pixels on the
// 350-line mode, 8 x 8 on the 200-line mode) in the current colour on colour
// 0; a line end on the last row moves the whole picture up one row.
#pragma once

#include <string_view>

#include "platform/graphics/font.h"
#include "platform/graphics/framebuffer.h"

namespace qx {

class TextGrid {
 public:
  explicit TextGrid(Framebuffer& frame);

  // Code page 437 text from the cursor on, wrapping after column 80.
  void Print(std::string_view text);
  void NewLine();
  // Rows 1 to 25 and columns 1 to 80; values outside are brought inside.
  void Locate(int row, int column);
  void SetColour(int pc_colour) { colour_ = pc_colour; }
  // Moves the cursor back one column and blanks that cell (line editing).
  void EraseBack();
  // The cursor to row 1, column 1 (the screen is cleared by its owner).
  void Home() { Locate(1, 1); }
  // After a change of mode: the font of the new cell height, the cursor home.
  void Reset();

  int row() const { return row_; }
  int column() const { return column_; }
  int cell_height() const { return font_->height; }

 private:
  // Paints the cells from the cursor on, which stays where it is.
  void DrawCells(std::string_view cells);

  Framebuffer& frame_;
  const Font* font_;
  int row_ = 1;
  int column_ = 1;
  int colour_ = 15;
};

}  // namespace qx
