// The preview window on a display of its own (Xvfb), driven by keys as a
// user drives it (xdotool): zoom, move, the whole page, the next file, a
// new size, quit. Without Xvfb and xdotool there is nothing to show it on,
// and the test says so and is skipped.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/scenario.h"

namespace {

using qx::test::FindOnPath;
using qx::test::Has;
using qx::test::TempDir;

// Waits at most 10 s for a window whose title has the text (a pattern:
// no brackets).
std::string WaitFor(const std::string& title) {
  return "timeout 10 xdotool search --sync --name '" + title + "' | head -1";
}

TEST(QxplotWindowTest, KeysDriveThePreviewUntilQuit) {
  if (FindOnPath("xvfb-run").empty() || FindOnPath("xdotool").empty())
    GTEST_SKIP() << "no xvfb-run and xdotool (Debian xvfb, xdotool): no display to show a window on";
  TempDir dir;
  const std::string page = "IN;SP1;PA1000,1000;PD;PA5000,5000;PU;";
  qx::test::WriteFile(dir / "A.HPG", page);
  qx::test::WriteFile(dir / "B.HPG", page + "PG;" + page);
  const std::string script =
      std::string(QX_BIN_QXPLOT) + " A.HPG B.HPG 2>err.txt & qxplot=$!\n" +
      "w=$(" + WaitFor("qxplot: A.HPG") + ")\n" +
      "echo \"window ${w:-none}\"\n"
      "xdotool key --window $w plus plus Right Up minus Home\n"
      "xdotool windowsize $w 500 900\n"
      "xdotool key --window $w n\n"
      "[ -n \"$(" + WaitFor("B.HPG, page 1 of 2, file 2 of 2") + ")\" ] && echo 'second file shown'\n"
      "xdotool key --window $w Next\n"
      "[ -n \"$(" + WaitFor("page 2 of 2") + ")\" ] && echo 'second page shown'\n"
      "xdotool key --window $w p q\n"
      "wait $qxplot; echo \"exit $?\"\n";
  const auto r = qx::test::Run(FindOnPath("xvfb-run").string(), "",
                               {.args = {"-a", "-s", "-screen 0 1280x1024x24", "sh", "-c", script},
                                .cwd = dir.path(),
                                // in a sanitizer build: SDL's X11 driver leaves
                                // the allocations of its display connection
                                // (libX11, libdbus) to the end of the process;
                                // the other tests look for leaks of qxplot's own
                                .env = {{"LSAN_OPTIONS", "detect_leaks=0"}},
                                .unset = {"QX_SCREEN"},
                                .timeout_seconds = 60});
  EXPECT_FALSE(Has(r.out, "window none")) << r.out << r.err;
  EXPECT_TRUE(Has(r.out, "second file shown")) << r.out << r.err;
  EXPECT_TRUE(Has(r.out, "second page shown")) << r.out << r.err;
  EXPECT_TRUE(Has(r.out, "exit 0")) << r.out << r.err;
  EXPECT_EQ(qx::test::ReadFile(dir / "err.txt"), "");
}

}  // namespace
