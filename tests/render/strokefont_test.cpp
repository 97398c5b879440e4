// The stroke font: every character has its own strokes, inside the reach
// the renderer allows for a character's cell.
#include "render/strokefont.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace qx::render {
namespace {

std::vector<std::pair<double, double>> PointsOf(const Glyph& g) {
  std::vector<std::pair<double, double>> points;
  for (const auto& stroke : g.strokes)
    for (const auto& p : stroke) points.emplace_back(p.x, p.y);
  return points;
}

TEST(StrokeFontTest, EveryCharacterStaysInItsCell) {
  for (int code = 0; code < 256; ++code) {
    for (const auto& [x, y] : PointsOf(GlyphOf(static_cast<unsigned char>(code)))) {
      EXPECT_GE(x, 0) << code;
      EXPECT_LE(x, 1) << code;
      EXPECT_GE(y, -kGlyphBelow) << code;
      EXPECT_LE(y, 1 + kGlyphAbove) << code;
    }
  }
}

TEST(StrokeFontTest, ThePrintableCharactersAreDrawnEachOtherwise) {
  std::set<std::vector<std::pair<double, double>>> seen;
  for (int code = '!'; code <= '~'; ++code) {
    const auto points = PointsOf(GlyphOf(static_cast<unsigned char>(code)));
    EXPECT_GE(points.size(), 2u) << static_cast<char>(code);
    EXPECT_TRUE(seen.insert(points).second) << static_cast<char>(code) << " looks like another";
  }
  EXPECT_TRUE(GlyphOf(' ').strokes.empty());
  // a byte without a glyph of its own is a box, not a blank
  EXPECT_EQ(PointsOf(GlyphOf(0x81)).size(), 5u);
}

}  // namespace
}  // namespace qx::render
