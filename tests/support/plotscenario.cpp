#include "tests/support/plotscenario.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/support/scenario.h"
#include "tests/support/scenariotable.h"

namespace qx::test {

namespace fs = std::filesystem;

void PrintTo(const PlotScenario& c, std::ostream* os) { *os << c.name; }

namespace {

void ExpectPlot(const fs::path& folder, const PlotCheck& p, const std::string& out) {
  const fs::path file = folder / p.file;
  ASSERT_TRUE(fs::exists(file)) << p.file << "\n" << out;
  const std::string plot = ReadFile(file);
  for (const std::string& piece : p.has) EXPECT_TRUE(Has(plot, piece)) << p.file << ": " << piece;
  for (const std::string& piece : p.lacks) EXPECT_FALSE(Has(plot, piece)) << p.file << ": " << piece;
  if (p.labels >= 0) {
    EXPECT_EQ(static_cast<int>(Count(plot, "lb")), p.labels) << p.file << ": " << plot;
  }
}

}  // namespace

void RunPlotScenario(const std::string& program, const PlotScenario& c) {
  TempDir dir;
  for (const auto& [name, content] : c.files) {
    fs::create_directories((dir / name).parent_path());
    WriteFile(dir / name, content);
  }
  const auto r = Run(program, c.input, {.cwd = dir.path()});
  EXPECT_EQ(r.status, 0) << r.err;
  ExpectInOrder(r.out, c.shown);
  for (const std::string& piece : c.absent) EXPECT_FALSE(Has(r.out, piece)) << piece;
  if (c.ends) {
    EXPECT_TRUE(r.out.ends_with(c.shown.back())) << r.out;
  }
  const fs::path plots = dir / "PLOT";
  for (const PlotCheck& p : c.plots) ExpectPlot(plots, p, r.out);
  for (const std::string& name : c.no_plots) EXPECT_FALSE(fs::exists(plots / name)) << name;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(plots, ec))
    EXPECT_FALSE(entry.path().filename().string().starts_with(".")) << entry.path();
}

std::vector<std::string> PlotBannerOf(const std::string& program) {
  const auto r = RunInFreshFolder(program, "");
  EXPECT_EQ(r.status, 0);
  std::vector<std::string> lines = Lines(r.out);
  if (lines.size() < 19) {
    ADD_FAILURE() << r.out;
    return {};
  }
  lines.resize(19);
  for (int i : {0, 1, 17, 18}) EXPECT_EQ(lines[i], std::string(72, '@')) << i;
  for (int i = 2; i < 17; ++i) {
    EXPECT_EQ(lines[i].size(), 72u) << i;
    EXPECT_TRUE(lines[i].starts_with("@") && lines[i].ends_with("@")) << i;
  }
  EXPECT_EQ(lines[5], "@" + std::string(70, ' ') + "@");
  EXPECT_EQ(lines[6].substr(0, 58), "@        Plotting of Zijderveld Diagrams, Stereographs and");
  EXPECT_EQ(lines[7].substr(0, 55), "@        Intesnity plots.  Produces .HPG files in HPGL.");
  return lines;
}

void ExpectEveryCutEnds(const std::string& program, const fs::path& folder,
                        const std::string& script) {
  for (std::size_t cut = 0; cut < script.size(); ++cut) {
    const auto r = Run(program, script.substr(0, cut), {.cwd = folder});
    EXPECT_EQ(r.status, 0) << "cut at " << cut << "\n" << r.out << r.err;
  }
}

}  // namespace qx::test
