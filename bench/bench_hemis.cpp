// hemis at its largest: a direction file of 200 entries (Fisher means with
// their a95 circles, constrained great circles, poles with their ovals)
// read into the list and drawn as a new plot written to its file.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "bench/directiondata.h"
#include "bench/tempfolder.h"
#include "hpgl/hpgl.h"
#include "lib/fileio.h"
#include "hemis/plot.h"
#include "hemis/protocols.h"

namespace {

namespace fs = std::filesystem;

void BM_ReadAndPlot200(benchmark::State& state) {
  const qx::bench::Folder folder;
  const fs::path data = folder.path / "BENCH.DIR", plot_file = folder.path / "HEMIS.HPG";
  qx::ReplaceWhole(data, qx::bench::DirectionFile200());
  hemis::PlotOptions options;
  std::size_t bytes = 0;
  int entries = 0;
  for (auto _ : state) {
    hemis::PoleList list;
    std::ifstream in = qx::OpenForReading(data);
    hemis::ReadPoles(in, 0, list);
    entries = list.count();
    qx::hpgl::PlotState record;
    std::ostringstream text;
    qx::hpgl::Plotter plot(record, text);
    hemis::PlotData(plot, options, list, true);
    qx::ReplaceWhole(plot_file, text.str());
    bytes = text.str().size();
  }
  state.counters["entries"] = entries;
  state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_ReadAndPlot200)->Unit(benchmark::kMillisecond);

}  // namespace
