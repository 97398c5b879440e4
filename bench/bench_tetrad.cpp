// tetrad's do-all: 100 pages of four samples of 20 steps, read, drawn and
// written as the program does it.
#include <benchmark/benchmark.h>

#include <sstream>
#include <string>

#include "bench/plotsamples.h"
#include "bench/tempfolder.h"
#include "lib/qxfiles.h"
#include "platform/streamconsole.h"
#include "tetrad/shell.h"

namespace {

namespace fs = std::filesystem;

constexpr int kPages = 100, kSteps = 20;
constexpr int kSamples = 4 * kPages;

void BM_DoAllFourSamplePages(benchmark::State& state) {
  qx::bench::Folder folder;
  for (int i = 0; i < kSamples; ++i) qx::bench::WritePlotSample(folder.path, i, kSteps);
  std::ostream nowhere(nullptr);  // the screen: written and dropped
  tetrad::TetradState s;
  s.files.path = folder.path.string() + "/";
  s.files.protocol = 1;
  s.plot_folder = (folder.path / "PLOT").string() + "/";
  {
    std::istringstream none;
    qx::StreamConsole console(none, nowhere);
    qx::ScanDirectory(console, s.files);
  }
  for (auto _ : state) {
    // Each run as a user's first: into a plot folder not made yet.
    state.PauseTiming();
    fs::remove_all(folder.path / "PLOT");
    s.files.current = 0;
    s.page = 0;
    s.do_all = true;
    std::istringstream quit("Y\n");  // the question after the page of no more files
    qx::StreamConsole console(quit, nowhere);
    state.ResumeTiming();
    tetrad::PageLoop(console, s);
  }
  if (!fs::exists(folder.path / "PLOT" / "page100.HPG")) state.SkipWithError("no pages written");
  state.counters["pages"] = benchmark::Counter(
      static_cast<double>(state.iterations()) * kPages, benchmark::Counter::kIsRate);
}
// Pages a second of the wall clock: the disk's time counts.
BENCHMARK(BM_DoAllFourSamplePages)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
