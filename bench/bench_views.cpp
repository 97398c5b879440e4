// The redraw of the interactive views for a sample of 500 steps, with step
// numbers and joining lines on, into the framebuffer.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

#include "lib/loader.h"
#include "bench/memoryscreen.h"
#include "orthex/state.h"
#include "orthex/viewcore.h"
#include "orthex/sterkir.h"
#include "orthex/zijkir.h"

namespace {

using qx::bench::MemoryScreen;

// A demagnetization path spiralling to the origin, crossing the horizontal
// now and then, with a line fitted to its middle (drawn on the net with its
// error circle).
void LoadSample(orthex::OrthexState& state) {
  state.screen_type = "E";
  qx::StepTable& t = state.table;
  t.header = {"bench", "", "BENCH", 30, 60, 20, 10, 1e-5f};
  t.count = 500;
  for (int i = 1; i <= t.count; ++i) {
    const float r = 1e-7f * static_cast<float>(501 - i) / 500;
    const float a = static_cast<float>(i) * 0.05f;
    qx::Step& s = t[i];
    s.name = "T" + std::to_string(i % 1000);
    s.x = r * std::cos(a);
    s.y = r * std::sin(a);
    s.z = r * std::sin(a * 0.3f);
    qx::RecomputeStep(t, i);
  }
  orthex::FitState& f = state.fit;
  f.code = "Dir Kir";
  f.first = 100;
  f.last = 400;
  f.direction = qx::DirectionsInSystems({1, 0.5f, 0.3f}, t.header);
  f.centre = qx::RotateToSystems({2e-8f, 1e-8f, 0}, t.header);
  f.error = 12;
  f.direction_selected = true;
}

template <class View>
void BM_Redraw(benchmark::State& bench) {
  orthex::OrthexState state;
  LoadSample(state);
  MemoryScreen screen;
  orthex::Canvas canvas(screen, orthex::ScreenScale('E'));
  View view;
  view.Prepare(state, canvas.scale());
  view.Home();
  for (auto _ : bench) benchmark::DoNotOptimize(orthex::Redraw(canvas, state, view));
}
BENCHMARK_TEMPLATE(BM_Redraw, orthex::Zijderveld)
    ->Name("BM_ZijderveldRedraw500")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_Redraw, orthex::Stereograph)
    ->Name("BM_StereographRedraw500")
    ->Unit(benchmark::kMicrosecond);

}  // namespace
