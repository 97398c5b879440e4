#include "platform/graphics/textgrid.h"

#include <gtest/gtest.h>

#include "tests/support/pixels.h"

namespace qx {
namespace {

// True when the cell shows the glyph of c in colour `ink` on colour 0.
bool CellShows(const Framebuffer& frame, const Font& font, int row, int column, unsigned char c,
               std::uint8_t ink) {
  for (int y = 0; y < font.height; ++y)
    for (int x = 0; x < 8; ++x) {
      const bool set = font.Glyph(c)[y] & (0x80 >> x);
      if (frame.At((column - 1) * 8 + x, (row - 1) * font.height + y) != (set ? ink : 0))
        return false;
    }
  return true;
}

TEST(FontTest, IsCodePage437) {
  // The console-data fonts are code page 865 at 0x9B, 0x9D and 0xAF; the cent
  // sign has its stroke above the letter, where the o-slash has nothing.
  for (const Font* font : {&Font8x14(), &Font8x8()}) {
    int rows_above = 0;
    for (int y = 0; y < font->height / 4; ++y) rows_above += font->Glyph(0x9B)[y] != 0;
    EXPECT_GT(rows_above, 0) << font->height;
  }
  EXPECT_EQ(Font8x14().Glyph(' ')[7], 0);
  EXPECT_NE(Font8x14().Glyph('A')[7], 0);
}

struct ModeCase {
  ScreenMode mode;
  int cell_height;
};

class TextGridTest : public ::testing::TestWithParam<ModeCase> {
 protected:
  Framebuffer frame{GetParam().mode};
  TextGrid grid{frame};
  const Font& font() const { return GetParam().cell_height == 14 ? Font8x14() : Font8x8(); }
};

TEST_P(TextGridTest, CellsFillTheScreen) {
  EXPECT_EQ(grid.cell_height(), GetParam().cell_height);
  EXPECT_EQ(grid.cell_height() * 25, frame.height());
}

TEST_P(TextGridTest, PrintDrawsGlyphsInTheColourAndLeavesTheCursorAfterThem) {
  grid.SetColour(1);
  grid.Locate(3, 10);
  grid.Print("A\xF8");  // degree sign
  EXPECT_TRUE(CellShows(frame, font(), 3, 10, 'A', 1));
  EXPECT_TRUE(CellShows(frame, font(), 3, 11, 0xF8, 1));
  EXPECT_EQ(grid.row(), 3);
  EXPECT_EQ(grid.column(), 12);
}

TEST_P(TextGridTest, CellIsPaintedOverTheGraphics) {
  frame.Fill(1);
  grid.Print(" ");
  EXPECT_TRUE(CellShows(frame, font(), 1, 1, ' ', 1));
  EXPECT_EQ(frame.At(8, 0), 1);
}

TEST_P(TextGridTest, WrapsAfterColumn80) {
  grid.Locate(5, 79);
  grid.Print("xyz");
  EXPECT_EQ(grid.row(), 6);
  EXPECT_EQ(grid.column(), 2);
  EXPECT_TRUE(CellShows(frame, font(), 6, 1, 'z', frame.ModeColour(15)));
}

TEST_P(TextGridTest, LineEndOnTheLastRowMovesThePictureUp) {
  grid.Locate(25, 1);
  grid.Print("Q");
  grid.NewLine();
  EXPECT_EQ(grid.row(), 25);
  EXPECT_TRUE(CellShows(frame, font(), 24, 1, 'Q', frame.ModeColour(15)));
  EXPECT_TRUE(CellShows(frame, font(), 25, 1, ' ', 0));
}

TEST_P(TextGridTest, EraseBackBlanksTheCellBefore) {
  grid.Locate(2, 1);
  grid.Print("ab");
  grid.EraseBack();
  EXPECT_EQ(grid.column(), 2);
  EXPECT_TRUE(CellShows(frame, font(), 2, 2, ' ', 0));
  EXPECT_TRUE(CellShows(frame, font(), 2, 1, 'a', frame.ModeColour(15)));
}

INSTANTIATE_TEST_SUITE_P(Modes, TextGridTest,
                         ::testing::Values(ModeCase{ScreenMode::kEga, 14},
                                           ModeCase{ScreenMode::kCga, 8}));

}  // namespace
}  // namespace qx
