// Debian's hp2xx, a reader of HP-GL that knows nothing of these programs,
// as the tests' reader of plot files: it must read every command and
// render the page. Its exit status is 0 whatever happened, so its report
// and its output tell.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "tests/support/scenario.h"

namespace qx::test {

// Renders the plot file `hpg` as the PNG `png` and expects hp2xx to have
// ignored no command and met nothing unexpected. With QX_KEEP_PLOT=folder
// the PNG is also copied there, to be looked at.
inline void ExpectReadByHp2xx(const std::filesystem::path& hpg, const std::filesystem::path& png,
                              const std::vector<std::string>& options = {}) {
  namespace fs = std::filesystem;
  const fs::path hp2xx = FindOnPath("hp2xx");
  ASSERT_FALSE(hp2xx.empty()) << "hp2xx is not installed: the test needs the Debian package "
                                 "hp2xx (scripts/install-deps installs it when run as root)";
  std::vector<std::string> args = {"-m", "png", "-f", png.string()};
  args.insert(args.end(), options.begin(), options.end());
  args.push_back(hpg.string());
  const RunResult run = Run(hp2xx.string(), "", {.args = args});
  const std::string report = run.out + run.err;
  EXPECT_TRUE(Has(report, "HPGL command(s) ignored: 0")) << report;
  EXPECT_TRUE(Has(report, "Unexpected event(s):  0")) << report;
  ASSERT_TRUE(fs::exists(png)) << report;
  EXPECT_GT(fs::file_size(png), 0u);
  EXPECT_EQ(ReadFile(png).substr(1, 3), "PNG");
  if (const char* keep = std::getenv("QX_KEEP_PLOT"))
    fs::copy_file(png, fs::path(keep) / png.filename(), fs::copy_options::overwrite_existing);
}

}  // namespace qx::test
