#include "platform/streamconsole.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "platform/cp437.h"

namespace qx {
namespace {

// A console on a scripted input; out() is what it has written so far.
class StreamConsoleTest : public testing::Test {
 protected:
  explicit StreamConsoleTest(const std::string& input = "") : in_(input) {}
  void Script(const std::string& input) { in_.str(input); }
  std::string out() { return out_.str(); }

  std::istringstream in_;
  std::ostringstream out_;
  StreamConsole console_{in_, out_};
};

TEST_F(StreamConsoleTest, PrintsLineByLine) {
  console_.Print("Sample ");
  console_.Print("AB12");
  EXPECT_EQ(console_.Column(), 12);
  console_.NewLine();
  console_.PrintLine("Dec Inc");
  EXPECT_EQ(out(), "Sample AB12\nDec Inc\n");
  EXPECT_EQ(console_.Row(), 3);
  EXPECT_EQ(console_.Column(), 1);
}

TEST_F(StreamConsoleTest, LocateOnTheCurrentLineOverwrites) {
  console_.Print("Step 100 mT");
  console_.Locate(console_.Row(), 6);
  console_.Print("250");
  console_.Locate(console_.Row(), 20);
  console_.PrintLine("*");
  EXPECT_EQ(out(), "Step 250 mT        *\n");
}

TEST_F(StreamConsoleTest, LocateOnAnotherRowStartsANewLine) {
  console_.Print("first");
  console_.Locate(5, 3);
  console_.PrintLine("second");
  EXPECT_EQ(out(), "first\n  second\n");
}

TEST_F(StreamConsoleTest, WrapsAtEightyColumns) {
  console_.Print(std::string(85, 'x'));
  console_.NewLine();
  EXPECT_EQ(out(), std::string(80, 'x') + "\n" + std::string(5, 'x') + "\n");
}

TEST_F(StreamConsoleTest, NextZoneMovesToColumnsOfFourteen) {
  console_.Print("A");
  console_.NextZone();
  EXPECT_EQ(console_.Column(), 15);
  console_.NextZone();
  EXPECT_EQ(console_.Column(), 29);
  console_.Print("B");
  for (int zone = 3; zone <= 5; ++zone) console_.NextZone();
  EXPECT_EQ(console_.Column(), 71);
  console_.Print("C");
  console_.NextZone();  // past the last zone: a new line
  EXPECT_EQ(console_.Column(), 1);
  EXPECT_EQ(out(), "A" + std::string(27, ' ') + "B" + std::string(41, ' ') + "C\n");
}

TEST_F(StreamConsoleTest, ReadLineEchoesTheLineWithItsEnd) {
  Script("ab12\r\nOrthex\n45\xC2\xB0\n");
  console_.Print("Sample? ");
  EXPECT_EQ(console_.ReadLine(), "ab12");
  EXPECT_EQ(console_.ReadLine(), "Orthex");
  EXPECT_EQ(console_.ReadLine(), "45\xF8");  // typed UTF-8, code page 437 inside
  EXPECT_EQ(out(), "Sample? ab12\nOrthex\n45\xC2\xB0\n");
}

// A comment with a control byte in it would cut its line of a file in two:
// every control byte of a line, typed as it is or as UTF-8, is a blank.
TEST_F(StreamConsoleTest, ControlBytesInALineAreBlanks) {
  Script(std::string("a\rb\x1a" "c\td\x7f\0e\n" "f\xC0\x8Ag\xE2\x98\xBAh\n", 20));
  EXPECT_EQ(console_.ReadLine(), "a b c d  e");
  EXPECT_EQ(console_.ReadLine(), "f??g h");  // overlong LF, a smiling face
  EXPECT_EQ(out(), "a b c d  e\nf??g h\n");
}

TEST_F(StreamConsoleTest, ReadLineTakesALastLineWithoutEnd) {
  Script("\nlast");
  EXPECT_EQ(console_.ReadLine(), "");
  EXPECT_EQ(console_.ReadLine(), "last");
  EXPECT_THROW(console_.ReadLine(), EndOfInput);
}

TEST_F(StreamConsoleTest, ReadKeyTakesOneByteAndEchoesNothing) {
  Script("y\r\nE\nQ\x1b[A\x1bOP");
  const std::vector<std::string> expected = {
      "y", "\r", "E", "\r", "Q", keys::Extended(keys::kUp), keys::Extended(keys::kF1)};
  for (const std::string& key : expected) EXPECT_EQ(console_.ReadKey(), key);
  EXPECT_THROW(console_.ReadKey(), EndOfInput);
  EXPECT_EQ(out(), "");
}

TEST_F(StreamConsoleTest, ControlKeysStayKeys) {
  Script("\t\b\x1b\x7f");
  for (const char* key : {"\t", "\b", "\x1b", "\x7f"}) EXPECT_EQ(console_.ReadKey(), key);
}

TEST_F(StreamConsoleTest, KeyThenLineAsScenarioScriptsHaveThem) {
  Script("EORTHEX\n");
  EXPECT_EQ(console_.ReadKey(), "E");
  EXPECT_EQ(console_.ReadLine(), "ORTHEX");
  EXPECT_THROW(console_.ReadKey(), EndOfInput);
}

TEST_F(StreamConsoleTest, EscapeKeyThenLine) {
  Script("\x1b" "N\n");
  EXPECT_EQ(console_.ReadKey(), "\x1b");
  EXPECT_EQ(console_.ReadLine(), "N");
}

TEST_F(StreamConsoleTest, EnterKeyThenLineSkipsTheLfOfCrLf) {
  Script("\r\nnext\r\n");
  EXPECT_EQ(console_.ReadKey(), "\r");
  EXPECT_EQ(console_.ReadLine(), "next");
}

TEST_F(StreamConsoleTest, PollKeyNeverTakesScriptedInput) {
  Script("k");
  EXPECT_EQ(console_.PollKey(), "");
  EXPECT_EQ(console_.ReadKey(), "k");
}

TEST_F(StreamConsoleTest, OutputIsUtf8WithoutEscapeCodes) {
  console_.Colour(14);
  console_.PrintLine("\xC9\xCD\xBB D=12\xF8 \xE0\x39\x35 caf\x82");
  console_.Clear();
  console_.PrintLine("\xE1");
  EXPECT_EQ(out(), "\u2554\u2550\u2557 D=12\u00B0 \u03B195 caf\u00E9\n\u00DF\n");
}

TEST_F(StreamConsoleTest, ControlBytesPrintAsThePcsPictures) {
  console_.PrintLine(std::string("Is     \x7f  \x1b[2J\x1a\0.", 17));
  EXPECT_EQ(out(), "Is     \u2302  \u2190[2J\u2192 .\n");
}

// Each byte at each place of a run long enough to be looked at many bytes at
// a time: a line that holds anything but printable ASCII goes out converted,
// a NUL as a blank, and no other byte slips through as it is.
TEST_F(StreamConsoleTest, EveryByteAtEveryPlaceOfARunIsConverted) {
  std::string expected;
  for (int byte = 0; byte < 256; ++byte)
    for (std::size_t at : {0, 5, 7, 8, 16, 19}) {
      std::string run(20, 'a');
      run[at] = static_cast<char>(byte);
      console_.PrintLine(run);
      run[at] = byte == 0 ? ' ' : run[at];
      expected += Cp437ToUtf8(run) + "\n";
    }
  EXPECT_EQ(out(), expected);
}

// A stream that keeps what it held each time it was flushed.
class FlushRecorder : public std::stringbuf {
 public:
  std::vector<std::string> flushes;

 protected:
  int sync() override {
    flushes.push_back(str());
    return 0;
  }
};

// Input that arrives in pieces, one piece per read of the descriptor: a
// piece is what a user typed (or a script held) before the program asked.
class PiecewiseInput : public std::streambuf {
 public:
  explicit PiecewiseInput(std::vector<std::string> pieces) : pieces_(std::move(pieces)) {}

 protected:
  int_type underflow() override {
    if (next_ == pieces_.size()) return traits_type::eof();
    std::string& piece = pieces_[next_++];
    setg(piece.data(), piece.data(), piece.data() + piece.size());
    return traits_type::to_int_type(piece[0]);
  }

 private:
  std::vector<std::string> pieces_;
  std::size_t next_ = 0;
};

// The stream is flushed, with the finished lines in it, before a read that
// has to wait for its input, and not at each line end: a buffered stream
// writes a screen at once. Input already in hand is taken without a flush.
TEST(StreamConsoleFlush, BeforeAReadThatWaitsAndNotPerLine) {
  struct Case {
    std::vector<std::string> input;
    std::vector<std::string> flushes;
  };
  const Case cases[] = {
      {{"answer\n", "K"},
       {"one\ntwo\n", "one\ntwo\nName? answer\nthree\n", "one\ntwo\nName? answer\nthree\n",
        "one\ntwo\nName? answer\nthree\nlast\n"}},  // the destructor's
      {{"answer\nK"},  // the key typed ahead
       {"one\ntwo\n", "one\ntwo\nName? answer\nthree\n",
        "one\ntwo\nName? answer\nthree\nlast\n"}},
  };
  for (const Case& c : cases) {
    PiecewiseInput pieces(c.input);
    std::istream in(&pieces);
    FlushRecorder recorder;
    std::ostream out(&recorder);
    {
      StreamConsole console(in, out);
      console.PrintLine("one");
      console.PrintLine("two");
      console.Print("Name? ");
      EXPECT_TRUE(recorder.flushes.empty());
      EXPECT_EQ(console.ReadLine(), "answer");
      console.Clear();
      console.PrintLine("three");
      EXPECT_EQ(console.ReadKey(), "K");
      EXPECT_THROW(console.ReadKey(), EndOfInput);
      console.Print("last");
    }
    EXPECT_EQ(recorder.flushes, c.flushes) << c.input.size() << " pieces";
  }
}

}  // namespace
}  // namespace qx
