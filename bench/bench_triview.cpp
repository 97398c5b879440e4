// triview's do-all: six-diagram pages for a folder of 500 samples of 20
// steps, read, drawn and written as the program does it.
#include <benchmark/benchmark.h>

#include <sstream>
#include <string>

#include "bench/plotsamples.h"
#include "bench/tempfolder.h"
#include "lib/qxfiles.h"
#include "platform/streamconsole.h"
#include "triview/plotsamples.h"

namespace {

namespace fs = std::filesystem;

constexpr int kSamples = 500, kSteps = 20;

void BM_DoAllSixDiagramPages(benchmark::State& state) {
  qx::bench::Folder folder;
  for (int i = 0; i < kSamples; ++i) qx::bench::WritePlotSample(folder.path, i, kSteps);
  std::istringstream in;
  std::ostream nowhere(nullptr);  // the screen: written and dropped
  qx::StreamConsole console(in, nowhere);
  triview::TriviewState s;
  s.files.path = folder.path.string() + "/";
  s.files.protocol = 1;
  s.plot_folder = (folder.path / "PLOT").string() + "/";
  s.do_all = true;
  qx::ScanDirectory(console, s.files);
  for (auto _ : state) {
    // Each run as a user's first: into a plot folder not made yet.
    state.PauseTiming();
    fs::remove_all(folder.path / "PLOT");
    s.files.current = 0;
    state.ResumeTiming();
    triview::PlotSamples(console, s);
  }
  if (!fs::exists(folder.path / "PLOT" / "B1499.HPG")) state.SkipWithError("no pages written");
  state.counters["pages"] = benchmark::Counter(
      static_cast<double>(state.iterations()) * kSamples, benchmark::Counter::kIsRate);
}
// Pages a second of the wall clock: the disk's time counts.
BENCHMARK(BM_DoAllSixDiagramPages)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
