// hemis at its largest: a direction file of 200 entries (Fisher means with
// their a95 circles, constrained great circles, poles with their ovals)
// read into the list and drawn as a new plot written to its file.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "bench/tempfolder.h"
#include "hpgl/hpgl.h"
#include "lib/dirformat.h"
#include "lib/fileio.h"
#include "hemis/plot.h"
#include "hemis/protocols.h"

namespace {

namespace fs = std::filesystem;

qx::DirectionRecord Record(int i, std::string_view code) {
  qx::DirectionRecord r;
  r.name = "S" + std::to_string(i);
  r.code = std::string(code);
  r.range = "T100-T600";
  r.n = 6;
  const float dec = static_cast<float>(i * 37 % 360), inc = static_cast<float>(i * 13 % 160 - 80);
  r.geographic = {dec, inc};
  r.stratigraphic = {static_cast<float>((i * 37 + 5) % 360), inc * 0.9f};
  r.kappa = 40;
  r.error = static_cast<float>(2 + i % 15);
  return r;
}

// 200 entries: a third each of Fisher means, constrained great circles and
// poles (a Fisher line with the code of pole data: dp and dm in the
// columns of kappa and a95).
std::string DirectionFile() {
  std::string text;
  for (int i = 1; i <= 200; ++i) {
    if (i % 3 == 0) {
      qx::DirectionRecord circle = Record(i, qx::fitcode::kPlane);
      circle.constraints = {{{{10, 0}, {12, 1}}, {{170, 5}, {172, 4}}}};
      text += qx::DirectionLines(circle);
    } else if (i % 3 == 1) {
      text += qx::DirectionLines(Record(i, qx::fitcode::kFisher));
    } else {
      qx::DirectionRecord pole = Record(i, qx::fitcode::kFisher);
      pole.geographic = {static_cast<float>(i % 360), 45};  // the site
      pole.stratigraphic = {static_cast<float>((i * 7) % 360), 70};
      pole.kappa = 3;
      std::string line = qx::DirectionLines(pole);
      line.replace(7, 7, hemis::kPoleOvalCode);
      text += line;
    }
  }
  return text;
}

void BM_ReadAndPlot200(benchmark::State& state) {
  const qx::bench::Folder folder;
  const fs::path data = folder.path / "BENCH.DIR", plot_file = folder.path / "HEMIS.HPG";
  qx::ReplaceWhole(data, DirectionFile());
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
