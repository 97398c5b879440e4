#include "tests/support/hp2xx.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>

#include "tests/support/scenario.h"

namespace qx::test {
namespace fs = std::filesystem;
namespace {

fs::path FindOnPath(const std::string& program) {
  const char* path = std::getenv("PATH");
  std::istringstream folders(path ? path : "");
  for (std::string folder; std::getline(folders, folder, ':');)
    if (const fs::path p = fs::path(folder) / program; !folder.empty() && fs::exists(p)) return p;
  return {};
}

void Keep(const fs::path& png) {
  const char* keep = std::getenv("QX_KEEP_PLOT");
  if (keep == nullptr) return;
  const fs::path target = fs::is_directory(keep) ? fs::path(keep) / png.filename() : fs::path(keep);
  fs::copy_file(png, target, fs::copy_options::overwrite_existing);
}

}  // namespace

void ExpectHp2xxReads(const fs::path& plot, const fs::path& png) {
  const fs::path hp2xx = FindOnPath("hp2xx");
  ASSERT_FALSE(hp2xx.empty()) << "hp2xx is not installed: the test needs the Debian package "
                                 "hp2xx (scripts/install-deps installs it when run as root)";
  const auto run =
      Run(hp2xx.string(), "", {.args = {"-m", "png", "-f", png.string(), plot.string()}});
  const std::string report = run.out + run.err;
  EXPECT_TRUE(Has(report, "HPGL command(s) ignored: 0")) << report;
  EXPECT_TRUE(Has(report, "Unexpected event(s):  0")) << report;
  ASSERT_TRUE(fs::exists(png)) << report;
  EXPECT_GT(fs::file_size(png), 0u);
  EXPECT_EQ(ReadFile(png).substr(1, 3), "PNG");
  Keep(png);
}

}  // namespace qx::test
