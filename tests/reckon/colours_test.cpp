// The colours of the calculator's screen: titles in colour 1, command
// letters in colour 9, the rest in colour 6. The pipe console drops colours,
// so this one also keeps a log of the text with each change written as <n>
// (unwrapped: the marks would push the lines past the screen width).
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <string_view>

#include "reckon/dialogue.h"
#include "reckon/shell.h"
#include "platform/streamconsole.h"

namespace reckon {
namespace {

class ColourMarkingConsole : public qx::StreamConsole {
 public:
  using StreamConsole::StreamConsole;
  void Print(std::string_view text) override {
    log += text;
    StreamConsole::Print(text);
  }
  void NewLine() override {
    log += '\n';
    StreamConsole::NewLine();
  }
  void Colour(int colour) override { log += "<" + std::to_string(colour) + ">"; }
  std::string log;
};

std::string Screen(const std::string& input, void (*show)(qx::Console&)) {
  std::istringstream in(input);
  std::ostringstream out;
  ColourMarkingConsole console(in, out);
  show(console);
  return console.log;
}

TEST(ReckonColours, MenuTitleAndCommandLetters) {
  const std::string screen = Screen("Q", [](qx::Console& c) {
    Registers registers;
    OptionLoop(c, registers);
  });
  EXPECT_NE(screen.find("\n        <1>Paleomagnetism Calculations<6>\n\n"), std::string::npos)
      << screen;
  EXPECT_NE(screen.find("<6>[<9>P<6>ole from direction, <9>D<6>irection from pole, <9>S<6>ite"),
            std::string::npos)
      << screen;
  EXPECT_NE(screen.find("<9>C<6>artesian, cartesian to P<9>o<6>lar,  <9>R<6>otation about Euler pole, "
                        "<9>Q<6>uit]?"),
            std::string::npos)
      << screen;
}

TEST(ReckonColours, BannerInColourSix) {
  const std::string screen = Screen("", PrintBanner);
  EXPECT_EQ(screen.rfind("<6>" + std::string(72, '@') + "\n", 0), 0u) << screen;
}

TEST(ReckonColours, OptionTitleInColourOneThenBack) {
  const std::string screen =
      Screen("", [](qx::Console& c) { ShowTitle(c, {"Rotation around Euler pole"}); });
  EXPECT_EQ(screen, "\n        <1>Rotation around Euler pole<6>\n\n");
}

}  // namespace
}  // namespace reckon
