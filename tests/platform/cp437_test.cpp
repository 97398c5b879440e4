#include "platform/cp437.h"

#include <gtest/gtest.h>

#include <set>

namespace qx {
namespace {

TEST(Cp437Test, EveryByteComesBackFromUtf8) {
  std::set<char32_t> seen;
  for (int b = 0; b < 256; ++b) {
    const std::string byte(1, static_cast<char>(b));
    EXPECT_EQ(Utf8ToCp437(Cp437ToUtf8(byte)), byte) << "byte " << b;
    EXPECT_TRUE(seen.insert(Cp437ToUnicode(static_cast<unsigned char>(b))).second)
        << "byte " << b << " shares its character";
  }
}

TEST(Cp437Test, KnownCharacters) {
  struct Case {
    unsigned char byte;
    const char* utf8;
  };
  const Case cases[] = {
      {'A', "A"},           {0x82, "\u00E9"},  // é
      {0x85, "\u00E0"},  // à
      {0xF8, "\u00B0"},  // degree sign
      {0xE0, "\u03B1"},  // alpha
      {0xE1, "\u00DF"},  // sharp s, the PC's beta
      {0xBA, "\u2551"},  // double vertical box line
      {0xC4, "\u2500"},  // single horizontal box line
      {0x7F, "\u2302"},  // house, in the direction-file heading
      {0x1A, "\u2192"},  // right arrow, the mark of a cut text
      {0x01, "\u263A"},  // smiling face
      {0x1B, "\u2190"},  // ESC is a left arrow, never a command
  };
  for (const Case& c : cases) {
    const std::string byte(1, static_cast<char>(c.byte));
    EXPECT_EQ(Cp437ToUtf8(byte), c.utf8) << "byte " << int{c.byte};
    EXPECT_EQ(Utf8ToCp437(c.utf8), byte) << "byte " << int{c.byte};
  }
  EXPECT_EQ(Utf8ToCp437("D=12.5\u00B0 \u03B1" "95"), "D=12.5\xF8 \xE0" "95");
}

TEST(Cp437Test, CharactersOutsideThePageBecomeQuestionMarks) {
  EXPECT_EQ(UnicodeToCp437(U'\u20AC'), -1);
  EXPECT_EQ(Utf8ToCp437("5\u20AC"), "5?");             // euro sign
  EXPECT_EQ(Utf8ToCp437("\u4E2D\U0001F600x"), "??x");  // three and four bytes
}

// Each piece that is not UTF-8 becomes one "?", never a control or a
// character it does not stand for.
TEST(Cp437Test, BadUtf8BecomesQuestionMarks) {
  const struct {
    const char *bytes, *text;
  } cases[] = {
      {"\xF8" "C", "?C"},             {"caf\x82", "caf?"},          // stray bytes
      {"\xC0\x8A" "x", "??x"},        {"\xC1\xBF", "??"},           // overlong ASCII
      {"\xE0\x80\xAF", "???"},        {"\xF0\x82\x82\xAC", "????"},  // overlong longer forms
      {"\xED\xA0\x80", "???"},                                      // a surrogate
      {"\xF4\x90\x80\x80", "????"},   {"\xF5\x80", "??"},           // past U+10FFFF
      {"\xE2\x82" "A", "?A"},         {"\xC3", "?"},                // cut short
      {"\xC3\xA9\xA9", "\x82?"},                                    // one byte too many
  };
  for (const auto& c : cases)
    EXPECT_EQ(Utf8ToCp437(c.bytes), c.text) << testing::PrintToString(std::string(c.bytes));
  EXPECT_FALSE(DecodeUtf8("\xC0\x8A"));
  EXPECT_FALSE(DecodeUtf8("\xED\xBF\xBF"));
  EXPECT_EQ(DecodeUtf8("\xF4\x8F\xBF\xBF"), U'\U0010FFFF');
  EXPECT_EQ(DecodeUtf8("\xE0\xA0\x80"), U'\u0800');
}

}  // namespace
}  // namespace qx
