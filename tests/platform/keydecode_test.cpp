#include "platform/keydecode.h"

#include <gtest/gtest.h>

#include "platform/console.h"

namespace qx {
namespace {

// The bytes of `input` one after the other; none left reads as -1, both for
// a short wait and for the end of the input.
ByteSource From(const std::string& input, std::size_t& pos) {
  return [&input, &pos](bool) {
    return pos < input.size() ? static_cast<unsigned char>(input[pos++]) : -1;
  };
}

// Every key that `input` decodes to, in order.
std::vector<std::string> DecodeAll(const std::string& input) {
  std::size_t pos = 0;
  const ByteSource next = From(input, pos);
  int held = -1;
  std::vector<std::string> out;
  for (std::string key = DecodeKey(next, held); !key.empty(); key = DecodeKey(next, held))
    out.push_back(key);
  return out;
}

TEST(KeyDecodeTest, TerminalSequencesBecomeExtendedKeys) {
  struct Case {
    const char* bytes;
    unsigned char scan;
  };
  const Case cases[] = {
      {"\x1b[A", keys::kUp},       {"\x1b[B", keys::kDown},
      {"\x1b[C", keys::kRight},    {"\x1b[D", keys::kLeft},
      {"\x1bOA", keys::kUp},       {"\x1bOB", keys::kDown},
      {"\x1bOC", keys::kRight},    {"\x1bOD", keys::kLeft},
      {"\x1b[1~", keys::kHome},    {"\x1b[7~", keys::kHome},
      {"\x1b[H", keys::kHome},     {"\x1bOH", keys::kHome},
      {"\x1b[4~", keys::kEnd},     {"\x1b[8~", keys::kEnd},
      {"\x1b[F", keys::kEnd},      {"\x1bOF", keys::kEnd},
      {"\x1b[5~", keys::kPageUp},  {"\x1b[6~", keys::kPageDown},
      {"\x1bOP", keys::kF1},       {"\x1b[[A", keys::kF1},
      {"\x1b[11~", keys::kF1},     {"\x1b[1;5A", keys::kUp},
      {"\x1b[1;2D", keys::kLeft},  {"\x1b[5;3~", keys::kPageUp},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DecodeAll(c.bytes), std::vector{keys::Extended(c.scan)})
        << testing::PrintToString(std::string(c.bytes));
  }
}

TEST(KeyDecodeTest, PlainKeys) {
  EXPECT_EQ(DecodeAll("a\r"), (std::vector<std::string>{"a", "\r"}));
  EXPECT_EQ(DecodeAll("\x1b"), std::vector<std::string>{"\x1b"});  // a lone Escape
  EXPECT_EQ(DecodeAll("\u00E9\u00B0"), (std::vector<std::string>{"\x82", "\xF8"}));
}

TEST(KeyDecodeTest, KeyTypedRightAfterEscapeIsKept) {
  EXPECT_EQ(DecodeAll("\x1by"), (std::vector<std::string>{"\x1b", "y"}));
  EXPECT_EQ(DecodeAll("\x1b\x1b[A"),
            (std::vector<std::string>{"\x1b", keys::Extended(keys::kUp)}));
}

TEST(KeyDecodeTest, UnknownSequenceIsSkipped) {
  EXPECT_EQ(DecodeAll("\x1b[99~x"), std::vector<std::string>{"x"});
  EXPECT_EQ(DecodeAll("\x1b[Zy"), std::vector<std::string>{"y"});
}

// A number too long for any key is an unknown sequence, however many digits
// it has: 4294967301 would wrap round to 5, Page Up.
TEST(KeyDecodeTest, LongNumbersAreUnknownSequences) {
  EXPECT_EQ(DecodeAll("\x1b[99999999999~x"), std::vector<std::string>{"x"});
  EXPECT_EQ(DecodeAll("\x1b[4294967301~y"), std::vector<std::string>{"y"});
  EXPECT_EQ(DecodeAll("\x1b[" + std::string(5000, '9') + "~z"), std::vector<std::string>{"z"});
}

// Bad UTF-8 is one "?" a key; the byte that ended it is the next key.
TEST(KeyDecodeTest, BadUtf8IsAQuestionMark) {
  EXPECT_EQ(DecodeAll("\xC0\x8A"), (std::vector<std::string>{"?", "?"}));
  EXPECT_EQ(DecodeAll("\xE2\x82\r"), (std::vector<std::string>{"?", "\r"}));
  EXPECT_EQ(DecodeAll("\xED\xA0\x80"), (std::vector<std::string>{"?", "?", "?"}));
  EXPECT_EQ(DecodeAll("\xC3\x1b[A"),
            (std::vector<std::string>{"?", keys::Extended(keys::kUp)}));
}

TEST(KeyDecodeTest, EndOfInputIsEmpty) {
  EXPECT_TRUE(DecodeAll("").empty());
}

}  // namespace
}  // namespace qx
