// The carousel and pen files.
#include "render/pens.h"

#include <gtest/gtest.h>

namespace qx::render {
namespace {

// An index past the last pen wraps round: with 8 pens, 9 gives pen 1 again and 10 gives pen 2.
// Indexes count from 1.
TEST(PensTest, TheCarouselGoesRoundForPensPastItsLast) {
  const Pens pens;
  EXPECT_EQ(pens.count(), 8);
  EXPECT_EQ(pens[1], (Pen{0, 0, 0, 0.3}));
  EXPECT_DOUBLE_EQ(pens[8].width_mm, 0.7);
  EXPECT_EQ(pens[9], pens[1]);
  EXPECT_EQ(pens[10], pens[2]);
  EXPECT_NE(pens[2], pens[1]);
}

TEST(PensTest, APenFileSetsThePensItNames) {
  // The text mixes a remark line, a CR LF ending, an empty line, leading spaces and a remark after
  // the width; none of them may stop the reading.
  const auto read = ReadPens(
      "# my pens\n"
      "2 #00d000 1.0\r\n"
      "\n"
      "  3 black 0.5   # for frames\n"
      "12 orange 0.25\n");
  ASSERT_TRUE(std::holds_alternative<Pens>(read)) << std::get<std::string>(read);
  const Pens& pens = std::get<Pens>(read);
  EXPECT_EQ(pens[2], (Pen{0, 208 / 255.0, 0, 1.0}));
  EXPECT_EQ(pens[3], (Pen{0, 0, 0, 0.5}));
  EXPECT_EQ(pens[12], (Pen{1, 128 / 255.0, 0, 0.25}));
  // the stalls between the carousel's and the new ones are the carousel's
  EXPECT_EQ(pens[9], Pens()[1]);
  EXPECT_EQ(pens[1], Pens()[1]);
}

TEST(PensTest, ALineThatIsNoPenIsNamed) {
  // Each text breaks one rule: a missing width, a number outside 1 to 255, an unknown or malformed
  // colour, a width of 0 or 9, or a word too many.
  const struct {
    const char* text;
    const char* line;
  } cases[] = {
      {"1 black\n", "line 1"},
      {"1 black 0.3\n0 red 0.3\n", "line 2"},
      {"256 red 0.3\n", "line 1"},
      {"1 purple 0.3\n", "line 1"},
      {"1 #12345 0.3\n", "line 1"},
      {"1 #12345g 0.3\n", "line 1"},
      {"1 red 0\n", "line 1"},
      {"1 red 9\n", "line 1"},
      {"1 red 0.3 more\n", "line 1"},
  };
  for (const auto& c : cases) {
    const auto read = ReadPens(c.text);
    ASSERT_TRUE(std::holds_alternative<std::string>(read)) << c.text;
    // Searching backwards from position 0 matches at the very start alone, so the message has to
    // begin with the line's number.
    EXPECT_EQ(std::get<std::string>(read).rfind(c.line, 0), 0u) << std::get<std::string>(read);
  }
}

}  // namespace
}  // namespace qx::render
