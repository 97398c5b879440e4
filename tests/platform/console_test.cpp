// Which console a program gets: the terminal console on a terminal that
// takes escape codes, the stream console on pipes and on a terminal that is
// dumb or unnamed. The probe says which it got, on a pseudo-terminal of the
// test's own or on pipes.
#include "platform/console.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "tests/support/scenario.h"

namespace qx {
namespace {

struct Case {
  const char* name;
  std::optional<std::string> term;  // none: TERM not set
  bool on_terminal;
  bool terminal_console;
};

// Two keys and a line, as the probe asks them.
const std::string kTyped = "xyline\n";

// Everything the stream console shows of the probe: no escape codes.
const std::string kStreamScreen =
    "CONSOLE STREAM\n"
    "YELLOW 45\u00B0 BLUE\n"
    "KEY1? GOT CHR120\n"
    "KEY2? GOT CHR121\n"
    "LINE?line\n"
    "LINE [line] 108 105 110 101\n"
    "DONE\n";

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class OpenConsoleTest : public testing::TestWithParam<Case> {};

TEST_P(OpenConsoleTest, ChoosesByTheEndsAndTheTerminalType) {
  const Case& c = GetParam();
  test::RunOptions options;
  options.on_terminal = c.on_terminal;
  if (c.term) options.env["TERM"] = *c.term;
  else options.unset = {"TERM"};
  const test::RunResult r = test::Run(QX_BIN_TERMINALPROBE, kTyped, options);
  EXPECT_EQ(r.status, 0) << r.err;
  if (c.terminal_console) {
    EXPECT_TRUE(test::Has(r.out, "CONSOLE TERMINAL\r\n")) << r.out;
    EXPECT_TRUE(test::Has(r.out, "\x1b[93mYELLOW 45\u00B0")) << r.out;
  } else {
    EXPECT_EQ(r.out, kStreamScreen);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OpenConsoleTest,
    testing::Values(Case{"DumbTerminal", "dumb", true, false},
                    Case{"EmptyTerminalType", "", true, false},
                    Case{"NoTerminalType", std::nullopt, true, false},
                    Case{"Xterm", "xterm", true, true},
                    Case{"Vt100", "vt100", true, true},
                    Case{"PipesWhateverTheType", "xterm", false, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace qx
