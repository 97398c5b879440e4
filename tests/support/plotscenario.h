// Scenario tests of the plotting programs as a table: the sample files
// written first, the user's answers, the pieces the screen shows, and the
// plot files left under PLOT/ with the pieces each holds.
#pragma once

#include <filesystem>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace qx::test {

struct PlotCheck {
  std::string file;  // under PLOT/
  std::vector<std::string> has{}, lacks{};
  int labels = -1;  // how many labels the file holds, when it matters
};

struct PlotScenario {
  const char* name;
  std::vector<std::pair<std::string, std::string>> files;  // written before the run
  std::string input;
  std::vector<std::string> shown, absent{};
  std::vector<PlotCheck> plots{};
  std::vector<std::string> no_plots{};  // not under PLOT/
  bool ends = false;                    // the output ends with the last shown piece
};

// Failures name the case instead of dumping its bytes.
void PrintTo(const PlotScenario& c, std::ostream* os);

// Runs `program` on the case in a fresh folder and expects what the case
// says, and nothing half-written (no hidden file) beside the plots.
void RunPlotScenario(const std::string& program, const PlotScenario& c);

// The 19 framed lines of 72 characters that start `program`, with the
// description the plotting programs share; the banner's lines, for the
// checks of the program's own title.
std::vector<std::string> PlotBannerOf(const std::string& program);

// The end of input at any point of `script` (run in `folder`) ends
// `program` cleanly.
void ExpectEveryCutEnds(const std::string& program, const std::filesystem::path& folder,
                        const std::string& script);

}  // namespace qx::test
