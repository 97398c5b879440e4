// The terminal console in a real terminal: tmux runs a small program on a
// pseudo-terminal of 80 x 25, types into it and reads the screen back.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "scenario.h"

namespace qx {
namespace {

std::string Quote(const std::string& s) {
  std::string out = "'";
  for (char c : s) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

// Standard output of a shell command line.
std::string Shell(const std::string& command) {
  std::string out;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    char buf[4096];
    for (std::size_t n; (n = fread(buf, 1, sizeof buf, pipe)) > 0;) out.append(buf, n);
    pclose(pipe);
  }
  return out;
}

bool HaveTmux() { return std::system("tmux -V >/dev/null 2>&1") == 0; }

// One tmux server of our own (its own socket), with one window that runs
// the probe between two snapshots of the terminal settings.
class ProbeInTmux {
 public:
  ProbeInTmux() {
    const std::string script =
        "trap true INT; stty -g >" + QuotedPath("before") + "; " +
        Quote(QX_BIN_TERMINALPROBE) + "; echo STATUS=$?; stty -g >" +
        QuotedPath("after") + "; echo FINISHED; sleep 60";
    Tmux("-f /dev/null new-session -d -x 80 -y 25 " + Quote("sh -c " + Quote(script)));
  }
  ~ProbeInTmux() { Tmux("kill-server"); }

  void SendKeys(const std::string& keys) { Tmux("send-keys " + keys); }
  // The screen; with escapes, the colours as escape sequences too.
  std::string Screen(bool escapes = false) {
    return Tmux(escapes ? "capture-pane -p -e" : "capture-pane -p");
  }
  // Waits until `text` is on the screen; gives up after a few seconds.
  bool WaitFor(const std::string& text) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (std::chrono::steady_clock::now() < until) {
      if (Screen().find(text) != std::string::npos) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
  }
  // The terminal settings were the same before and after the probe ran.
  void ExpectSettingsRestored() {
    const std::string before = test::ReadFile(dir_ / "before");
    EXPECT_FALSE(before.empty());
    EXPECT_EQ(test::ReadFile(dir_ / "after"), before);
  }

 private:
  std::string Tmux(const std::string& args) {
    return Shell("env -u TMUX tmux -u -S " + QuotedPath("socket") + " " + args +
                 " 2>/dev/null");
  }
  std::string QuotedPath(const char* name) const { return Quote((dir_ / name).string()); }

  test::TempDir dir_;
};

class TerminalConsoleTest : public testing::Test {
 protected:
  void SetUp() override {
    if (!HaveTmux()) GTEST_SKIP() << "tmux is not installed";
  }
};

TEST_F(TerminalConsoleTest, ShowsColoursAndReadsKeysAndAnEditedLine) {
  ProbeInTmux probe;
  ASSERT_TRUE(probe.WaitFor("KEY1?")) << probe.Screen();
  EXPECT_NE(probe.Screen().find("CONSOLE TERMINAL"), std::string::npos);
  const std::string coloured = probe.Screen(true);
  EXPECT_NE(coloured.find("\x1b[93mYELLOW 45\u00B0"), std::string::npos) << coloured;
  EXPECT_NE(coloured.find("\x1b[94m BLUE"), std::string::npos) << coloured;

  probe.SendKeys("Up");
  ASSERT_TRUE(probe.WaitFor("KEY1? GOT EXT72")) << probe.Screen();
  probe.SendKeys("x");
  ASSERT_TRUE(probe.WaitFor("KEY2? GOT CHR120")) << probe.Screen();
  probe.SendKeys("'ab' Left 'd' BSpace 'c\u00E9' Enter");
  ASSERT_TRUE(probe.WaitFor("LINE [abc\u00E9] 97 98 99 130")) << probe.Screen();
  ASSERT_TRUE(probe.WaitFor("FINISHED")) << probe.Screen();
  EXPECT_NE(probe.Screen().find("LINE?abc\u00E9\n"), std::string::npos) << probe.Screen();
  EXPECT_NE(probe.Screen().find("STATUS=0"), std::string::npos) << probe.Screen();
  probe.ExpectSettingsRestored();
}

TEST_F(TerminalConsoleTest, CtrlDOnAnEmptyLineEndsTheInput) {
  ProbeInTmux probe;
  ASSERT_TRUE(probe.WaitFor("KEY1?")) << probe.Screen();
  probe.SendKeys("a b C-d");
  ASSERT_TRUE(probe.WaitFor("END OF INPUT")) << probe.Screen();
  ASSERT_TRUE(probe.WaitFor("FINISHED")) << probe.Screen();
  EXPECT_NE(probe.Screen().find("STATUS=0"), std::string::npos) << probe.Screen();
  probe.ExpectSettingsRestored();
}

TEST_F(TerminalConsoleTest, CtrlCWhileWaitingForAKeyRestoresTheTerminal) {
  ProbeInTmux probe;
  ASSERT_TRUE(probe.WaitFor("KEY1?")) << probe.Screen();
  probe.SendKeys("C-c");
  ASSERT_TRUE(probe.WaitFor("FINISHED")) << probe.Screen();
  EXPECT_NE(probe.Screen().find("STATUS=130"), std::string::npos) << probe.Screen();
  probe.ExpectSettingsRestored();
}

}  // namespace
}  // namespace qx
