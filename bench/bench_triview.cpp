// triview's do-all: six-diagram pages for a folder of 500 samples of 20
// steps, read, drawn and written as the program does it.
#include <benchmark/benchmark.h>

#include <sstream>
#include <string>

#include "bench/tempfolder.h"
#include "lib/loader.h"
#include "lib/qxfiles.h"
#include "lib/qxutils.h"
#include "lib/sampleio.h"
#include "platform/streamconsole.h"
#include "triview/plotsamples.h"

namespace {

namespace fs = std::filesystem;

constexpr int kSamples = 500, kSteps = 20;

// A thermal sample whose remanence decays and turns a little each step.
void WriteSample(const fs::path& folder, int number) {
  qx::StepTable t;
  t.header.identification = "benchmark";
  t.header.name = "B" + std::to_string(1000 + number);
  t.header.alpha = static_cast<float>(number % 360);
  t.header.beta = 45;
  t.header.strike = 200;
  t.header.dip = 20;
  for (int n = 1; n <= kSteps; ++n) {
    qx::Step& s = t[n];
    s.name = n == 1 ? "NRM " : "T" + std::to_string(30 * n);
    const qx::Vec3 m =
        qx::ToCartesian(10.0f * static_cast<float>(n), 40.0f - 4.0f * static_cast<float>(n),
                        1e-7f * static_cast<float>(kSteps + 1 - n));
    s.x = m.x;
    s.y = m.y;
    s.z = m.z;
    s.a95 = 0.5f + 0.1f * static_cast<float>(n);
    t.count = static_cast<std::int16_t>(n);
    qx::RecomputeStep(t, n);
  }
  qx::WriteSample(folder / (t.header.name + ".QXD"), t);
}

void BM_DoAllSixDiagramPages(benchmark::State& state) {
  qx::bench::Folder folder;
  for (int i = 0; i < kSamples; ++i) WriteSample(folder.path, i);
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
