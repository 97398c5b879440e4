// A dense plot: 100,000 moves of one curve, every tenth point with a symbol
// and a centred label, written to a memory stream that keeps its room from
// one run to the next, as a file's buffer would.
#include <benchmark/benchmark.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "hpgl/hpgl.h"

namespace {

using namespace qx::hpgl;

struct Point {
  float x, y;
};

void BM_DensePlot(benchmark::State& state) {
  const std::string names[] = {" 1", " 12", " 123", "T480", "M080"};
  std::vector<Point> curve;
  for (int i = 0; i < 100000; ++i) {
    const float t = static_cast<float>(i) * 0.001f;
    curve.push_back({8 * std::sin(t * 3.1f), 8 * std::cos(t * 2.3f)});
  }
  std::ostringstream file;
  std::streamoff bytes = 0;
  for (auto _ : state) {
    file.seekp(0);
    PlotState record;
    Plotter plot(record, file);
    plot.PlotterInit();
    plot.PlotArea(0, 0, 18, 18);
    plot.Scale(-9.5f, 8.5f, -9.5f, 8.5f);
    plot.CharSize(0.2f, 0);
    plot.Plot(0, 0, kPenUpBefore);
    for (int i = 0; i < 100000; ++i) {
      const auto [x, y] = curve[i];
      plot.Plot(x, y, kPenDownBefore);
      if (i % 10 == 0) {
        plot.Symbol(1 + i / 10 % 5, 0.15f);
        plot.LabelCentred(x, y, 0.5f, names[i / 10 % 5]);
        plot.Plot(x, y, kPenUpBefore);
      }
    }
    bytes = file.tellp();
    benchmark::DoNotOptimize(bytes);
  }
  state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_DensePlot)->Unit(benchmark::kMillisecond);

}  // namespace
