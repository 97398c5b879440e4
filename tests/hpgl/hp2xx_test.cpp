// Debian's hp2xx, a reader of HP-GL that knows nothing of these programs,
// reads a page that calls every routine and renders it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>

#include "hpgl/hpgl.h"
#include "tests/hpgl/everyroutine.h"
#include "tests/support/scenario.h"

namespace qx::hpgl {
namespace {

namespace fs = std::filesystem;
using qx::test::FindOnPath;
using qx::test::Has;
using qx::test::ReadFile;
using qx::test::TempDir;
using qx::test::WriteFile;

TEST(Hp2xxTest, ReadsEveryCommandOfAPageOfEveryRoutine) {
  const fs::path hp2xx = FindOnPath("hp2xx");
  ASSERT_FALSE(hp2xx.empty()) << "hp2xx is not installed: the test needs the Debian package "
                                 "hp2xx (scripts/install-deps installs it when run as root)";
  TempDir dir;
  PlotState state;
  std::ostringstream file;
  Plotter plot(state, file);
  test::DrawEveryRoutine(plot);
  WriteFile(dir / "EVERY.HPG", file.str());

  const fs::path png = dir / "every.png";
  // its exit status is 0 whatever happened: its report and its output tell
  const auto run =
      qx::test::Run(hp2xx.string(), "",
                    {.args = {"-m", "png", "-f", png.string(), (dir / "EVERY.HPG").string()}});
  const std::string report = run.out + run.err;
  EXPECT_TRUE(Has(report, "HPGL command(s) ignored: 0")) << report;
  EXPECT_TRUE(Has(report, "Unexpected event(s):  0")) << report;
  ASSERT_TRUE(fs::exists(png)) << report;
  EXPECT_GT(fs::file_size(png), 0u);
  EXPECT_EQ(ReadFile(png).substr(1, 3), "PNG");
  // QX_KEEP_PLOT=picture.png keeps the picture to look at
  if (const char* keep = std::getenv("QX_KEEP_PLOT"))
    fs::copy_file(png, keep, fs::copy_options::overwrite_existing);
}

}  // namespace
}  // namespace qx::hpgl
