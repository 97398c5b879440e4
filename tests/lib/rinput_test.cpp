#include "lib/rinput.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <sstream>
#include <string>

#include "tests/support/scripted.h"

namespace qx {
namespace {

// The value after the dialogue, and the screen with its last line ended.
template <typename T, typename Ask>
std::pair<T, std::string> Answer(Ask ask, const std::string& input, T value,
                                 const char* prompt = "Q") {
  test::Scripted s(input);
  ask(s.console, prompt, value);
  s.console.NewLine();
  return {value, s.Output()};
}

TEST(AskString, KeepsOnEmptyAndStoresAsTyped) {
  EXPECT_EQ(Answer(AskString, "\n", std::string("x")),
            std::make_pair(std::string("x"), std::string("Q (default: x) : \n\n")));
  EXPECT_EQ(Answer(AskString, " a,b c \n", std::string("x")).first, " a,b c ");
  EXPECT_EQ(Answer(AskString, "abc\n", std::string("x")).first, "abc");
}

TEST(AskStringRequired, AsksUntilNotEmpty) {
  const auto [v, screen] = Answer(AskStringRequired, "\nabc\n", std::string());
  EXPECT_EQ(v, "abc");
  EXPECT_EQ(screen, "Q : \nQ : abc\n\n");
}

TEST(AskKey, EnterKeepsLettersAreRaisedExtendedKeysAskAgain) {
  EXPECT_EQ(Answer(AskKey, "\n", std::string("R")).second, "Q (default: R) : R\n\n");
  EXPECT_EQ(Answer(AskKey, " ", std::string("R")).first, "R");
  EXPECT_EQ(Answer(AskKey, "z", std::string("R")),
            std::make_pair(std::string("Z"), std::string("Q (default: R) : Z\n\n")));
  // F1 is not an answer: the prompt is printed again on the same line.
  EXPECT_EQ(Answer(AskKey, "\x1bOPz", std::string("R")).second,
            "Q (default: R) : Q (default: R) : Z\n\n");
}

TEST(AskKeyRequired, EveryKeyButExtendedIsAnAnswer) {
  EXPECT_EQ(Answer(AskKeyRequired, "\x1b[Aq", std::string()),
            std::make_pair(std::string("Q"), std::string("Q : Q : Q\n\n")));
  EXPECT_EQ(Answer(AskKeyRequired, "\n", std::string("x")).first, "\r");
}

TEST(AskYesNo, LineAnswers) {
  struct Case { const char* input; const char* before; const char* after; };
  const Case cases[] = {
      {"\n", "O", "O"}, {"yes\n", "N", "O"}, {"Nope\n", "O", "N"},
      {"o\n", "N", "O"}, {"x\nn\n", "O", "N"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Answer(AskYesNo, c.input, std::string(c.before)).first, c.after) << c.input;
  EXPECT_EQ(Answer(AskYesNo, "x\n\n", std::string("O")).second,
            "Q (Y/N, default = Y) : x\nQ (Y/N, default = Y) : \n\n");
}

TEST(AskYesNoRequired, AsksUntilAYesNoLetter) {
  const auto [v, screen] = Answer(AskYesNoRequired, "\nmaybe\ny\n", std::string("N"));
  EXPECT_EQ(v, "O");
  EXPECT_EQ(screen, "Q (Y/N) : \nQ (Y/N) : maybe\nQ (Y/N) : y\n\n");
}

TEST(AskYesNoKey, KeyAnswersShowWhatWasPressed) {
  EXPECT_EQ(Answer(AskYesNoKey, "\n", std::string("N")),
            std::make_pair(std::string("N"), std::string("Q (Y/N, default = N) : N\n\n")));
  EXPECT_EQ(Answer(AskYesNoKey, "y", std::string("N")),
            std::make_pair(std::string("O"), std::string("Q (Y/N, default = N) : Y\n\n")));
  EXPECT_EQ(Answer(AskYesNoKey, "o", std::string("N")),
            std::make_pair(std::string("O"), std::string("Q (Y/N, default = N) : O\n\n")));
  EXPECT_EQ(Answer(AskYesNoKey, "x\n", std::string("O")).second,
            "Q (Y/N, default = Y) : Q (Y/N, default = Y) : Y\n\n");
}

TEST(AskYesNoKeyRequired, EndsTheLineAfterEachKey) {
  const auto [v, screen] = Answer(AskYesNoKeyRequired, "xy", std::string("N"));
  EXPECT_EQ(v, "O");
  EXPECT_EQ(screen, "Q (Y/N) : \nQ (Y/N) : \n\n");
}

TEST(AskInteger, Answers) {
  struct Case { const char* input; std::int16_t after; };
  const Case cases[] = {
      {"\n", 7},     {"12.6\n", 13},  {"-3\n", -3},     {"40000\n", 7},
      {"abc\n", 7},  {"0\n", 0},      {"00\n", 0},      {"0.3\n", 7},
      {"-0\n", 7},   {"32767\n", 32767}, {"-32767\n", -32767}, {" 5 \n", 5},
      {"12abc\n", 12}, {"2.5\n", 3},
  };
  for (const Case& c : cases) {
    // A refused answer asks again; the script then ends with Enter.
    EXPECT_EQ(Answer(AskInteger, std::string(c.input) + "\n", std::int16_t{7}).first,
              c.after)
        << c.input;
  }
  EXPECT_EQ(Answer(AskInteger, "\n", std::int16_t{1}, "Sample #").second,
            "Sample # (default =  1 ) : \n\n");
}

TEST(AskIntegerRequired, EmptyAndRefusedAnswersAskAgain) {
  const auto [v, screen] = Answer(AskIntegerRequired, "\nx\n4\n", std::int16_t{0});
  EXPECT_EQ(v, 4);
  EXPECT_EQ(screen, "Q : \nQ : x\nQ : 4\n\n");
}

TEST(AskReal, Answers) {
  struct Case { const char* input; float after; };
  const Case cases[] = {
      {"\n", 7},     {"1e-3\n", 0.001f}, {"0.000\n", 0},  {"x\n", 7},
      {".\n", 0},    {"-0\n", 7},        {"0E1\n", 7},    {"45.5 deg\n", 45.5f},
      {"-2.5D2\n", -250}, {"1e\n", 1},   {"+3\n", 3},  {"1e39\n", 7},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Answer(AskReal, std::string(c.input) + "\n", 7.0f).first, c.after) << c.input;
}

TEST(AskRealRequired, EmptyAsksAgain) {
  EXPECT_EQ(Answer(AskRealRequired, "\n\n2.5\n", 0.0f).first, 2.5f);
}

TEST(AskRealLabelled, UsesItsOwnDefaultWord) {
  const auto ask = [](Console& c, const char* prompt, float& v) {
    AskRealLabelled(c, prompt, " [def (", v);
  };
  EXPECT_EQ(Answer(ask, "\n", 0.5f).second, "Q [def ( .5 ) : \n\n");
}

TEST(NumericValue, LongestLeadingNumber) {
  struct Case { const char* text; double value; };
  const Case cases[] = {
      {"12abc", 12}, {"  -4.5", -4.5}, {"1E3", 1000}, {"1d-2", 0.01}, {"abc", 0},
      {"", 0},       {".", 0},         {"-", 0},      {"3e", 3},      {"2E+x", 2},
      {"1e999", 0},
  };
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(NumericValue(c.text), c.value) << c.text;
}

// Every number is read to the same double that strtod gives, bit for bit
// (so also the same single after rounding): values halfway between two
// doubles or two singles, more digits than a double holds, the ends of the
// range, the smallest subnormals and what underflows, "D" exponents and
// signs, and numbers of the sample files' columns.
TEST(NumericValue, ReadsTheDoubleStrtodReads) {
  const char* const cases[] = {
      "0.1", "-0", "+0.0", "1.", ".5", "-.5", "+7", "5.e3", "007.50", "1D2", "2.5d-3", "-4E+02",
      "9007199254740993", "9007199254740992.5", "0.30000000000000004", "2.2250738585072011e-308",
      "2.2250738585072014e-308", "4.9406564584124654e-324", "2.4703282292062327e-324",
      "2.4703282292062328e-324", "1e-400", "1.7976931348623157e308", "1.7976931348623159e308",
      "16777217", "16777216.999999999", "3.4028235677973366e38", "1.00000005960464477539062",
      "1.000000059604644775390625", "1.000000059604644775390626", "7.038531e-26",
      "1.17549435e-38", "1.4012984643e-45", "0.000000000000000000000000000000000000000000001",
      "123456789012345678901234567890", "0.1000000000000000055511151231257827021181583404541015625",
      "-1.23E-05", "4.56E-06", "  359.9", "-89.95", "12.34E-3", "1e0000000000000000000000003",
      "123456789012345", "1234567890123456", "999999999999999e22", "1e22", "1e23", "1e-22",
      "1e-23", "0.000000000000000000000001", "-0.0e5", "0e99999", "1e99999", "00000.00000",
      "100000000000000000000000", "4.35D+01", "7.2E-07", "-3.0000000000000000001",
  };
  const auto check = [](const std::string& text) {
    std::string normal = text;
    for (char& ch : normal)
      if (ch == 'D' || ch == 'd') ch = 'e';
    double expected = std::strtod(normal.c_str(), nullptr);
    if (!std::isfinite(expected)) expected = 0;
    const double v = NumericValue(text);
    EXPECT_EQ(std::bit_cast<std::uint64_t>(v), std::bit_cast<std::uint64_t>(expected)) << text;
    EXPECT_EQ(std::bit_cast<std::uint32_t>(static_cast<float>(v)),
              std::bit_cast<std::uint32_t>(static_cast<float>(expected)))
        << text;
  };
  for (const char* text : cases) check(text);
  // Numbers as the files and answers have them, of one to eighteen digits
  // with the point anywhere and exponents on both sides of the exact powers.
  std::mt19937 random(11);
  for (int n = 0; n < 100000; ++n) {
    std::string text = random() % 2 ? "-" : "";
    const int digits = 1 + static_cast<int>(random() % 18);
    const int point = static_cast<int>(random() % static_cast<unsigned>(digits + 1));
    for (int d = 0; d < digits; ++d) {
      if (d == point) text += '.';
      text += static_cast<char>('0' + random() % 10);
    }
    if (random() % 2) text += "E" + std::to_string(static_cast<int>(random() % 70) - 35);
    check(text);
  }
}

TEST(IsNumber, TheWholeTextIsOneNumber) {
  struct Case { const char* text; bool number; };
  const Case cases[] = {
      {"12.5", true}, {"  -3  ", true}, {"1E3", true}, {"+.5", true}, {"2d-1", true},
      {"", false},    {"  ", false},    {"12a", false}, {"1.2.3", false}, {"3e", false},
      {"-", false},   {".", false},     {"1 2", false}, {"%100", false}, {"1e999", false},
  };
  for (const Case& c : cases) EXPECT_EQ(IsNumber(c.text), c.number) << c.text;
}

TEST(Prompts, EndOfInputIsNotAnAnswer) {
  std::string s;
  float x = 1;
  EXPECT_THROW(Answer(AskString, "", s), EndOfInput);
  EXPECT_THROW(Answer(AskKey, "", s), EndOfInput);
  EXPECT_THROW(Answer(AskReal, "abc\n", x), EndOfInput);
}

}  // namespace
}  // namespace qx
