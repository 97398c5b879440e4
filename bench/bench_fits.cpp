// The fits over a full step table of 600 steps.
#include <benchmark/benchmark.h>

#include <cmath>

#include "orthex/kirsub.h"

namespace {

// A decaying component along (dec 40, inc 50) over a curving second one,
// so that no fit is degenerate.
qx::StepTable FullTable() {
  qx::StepTable t;
  t.header.alpha = 30;
  t.header.beta = 10;
  t.header.strike = 120;
  t.header.dip = 25;
  const qx::Vec3 u = qx::ToCartesian(40, 50, 1e-6f);
  for (int i = 1; i <= qx::StepTable::kCapacity; ++i) {
    const float f = static_cast<float>(i) / qx::StepTable::kCapacity;
    const qx::Vec3 v = u * (2 - f) + qx::ToCartesian(200 * f, -20 + 30 * f, 0.3e-6f);
    qx::Step& s = t[++t.count];
    s.x = v.x;
    s.y = v.y;
    s.z = v.z;
    s.mag = std::sqrt(qx::Dot(v, v)) / t.header.volume;
  }
  return t;
}

void BM_Line(benchmark::State& state) {
  const qx::StepTable t = FullTable();
  for (auto _ : state) benchmark::DoNotOptimize(orthex::ComputeLine(t, 1, t.count, false));
}
BENCHMARK(BM_Line);

void BM_Plane(benchmark::State& state) {
  const qx::StepTable t = FullTable();
  for (auto _ : state) benchmark::DoNotOptimize(orthex::ComputePlane(t, 1, t.count, false));
}
BENCHMARK(BM_Plane);

void BM_FisherMean(benchmark::State& state) {
  const qx::StepTable t = FullTable();
  for (auto _ : state) benchmark::DoNotOptimize(orthex::ComputeFisher(t, 1, t.count));
}
BENCHMARK(BM_FisherMean);

}  // namespace
