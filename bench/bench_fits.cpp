// The fits over 10, 50, 200 and 600 steps of a full step table, each beside
// its limit: the same arithmetic written as one plain function, so that the
// ratio of a fit to its limit (its counter "per_limit"; the limit runs just
// before it) says what the fit spends beyond its arithmetic: range and error
// checks, copies, calls, its result record.
//
// A limit reads the same steps in place and does exactly its fit's sums, in
// the same order and precision, with the same normalisation, and the same
// solve or none; then the same formulas for the result (the sense of the
// line or of the pole, the MAD, kappa and alpha95, the angular height) and
// the same conversions into the three coordinate systems. It has no range
// check, no test for a zero or an overflow, and no copy of the steps.
//
//   LimitLine        two passes: the mean of the moments in double, then
//                    the six single-precision sums of the tensor about it
//                    (the deviations need the mean first: a one-pass form
//                    of the centred tensor would change its digits); the
//                    solve; the centre and the line in the three systems.
//   LimitLineOrigin  one pass: the six sums about the origin; the solve;
//                    the sign test against the first and last steps.
//   LimitPlane       the same pass and solve; the pole turned downward and
//                    the MAD of a plane.
//   LimitPlaneUnit   one pass: each moment made a unit vector over 1e6 (a
//                    root and a division in single precision) and its six
//                    sums; the solve.
//   LimitFisher      one pass: each moment divided by its length in double
//                    (a root and three divisions) and the three sums; no
//                    solve; kappa and the cone (a power and an arc cosine).
//   LimitSmallCircle three passes: the unit vectors (as for the plane) into
//                    a local buffer, one array per component; their mean in
//                    double; the six sums of their tensor about the mean
//                    (the mean again comes first, and a root and a division
//                    a step are dearer than reading the buffer twice); the
//                    solve; the centre and the axis in the three systems.
//
// The conversions go through the same library routines as the fits' (the
// sample's rotations worked out once a fit), and the solve is the fits'
// orthex::Eigen: both are the system's arithmetic, not a cost beyond it.
// The six sums are the fits' own `orthex::TensorSums`. At 10 steps the solve and the
// conversions are most of the time of a fit and of its limit alike.
#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <utility>

#include "orthex/eigen.h"
#include "orthex/kirsub.h"

namespace {

using qx::Vec3;
using Steps = std::span<const qx::Step>;

// A decaying component along (dec 40, inc 50) over a curving second one,
// so that no fit is degenerate.
qx::StepTable FullTable() {
  qx::StepTable t;
  t.header.alpha = 30;
  t.header.beta = 10;
  t.header.strike = 120;
  t.header.dip = 25;
  const Vec3 u = qx::ToCartesian(40, 50, 1e-6f);
  for (int i = 1; i <= qx::StepTable::kCapacity; ++i) {
    const float f = static_cast<float>(i) / qx::StepTable::kCapacity;
    const Vec3 v = u * (2 - f) + qx::ToCartesian(200 * f, -20 + 30 * f, 0.3e-6f);
    qx::Step& s = t[++t.count];
    s.x = v.x;
    s.y = v.y;
    s.z = v.z;
    s.mag = std::sqrt(qx::Dot(v, v)) / t.header.volume;
  }
  return t;
}

const qx::StepTable& Table() {
  static const qx::StepTable t = FullTable();
  return t;
}

void StepCounts(benchmark::internal::Benchmark* b) {
  b->ArgName("steps")->Arg(10)->Arg(50)->Arg(200)->Arg(600);
}

// Nanoseconds per iteration of each limit, by limit and step count, for
// the ratios that the fits print as their counter "per_limit".
std::map<std::pair<std::string, std::int64_t>, double>& LimitNs() {
  static std::map<std::pair<std::string, std::int64_t>, double> ns;
  return ns;
}

// Times the benchmark's loop: nanoseconds per iteration.
template <class Body>
double Timed(benchmark::State& state, Body body) {
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) body();
  const std::chrono::duration<double, std::nano> spent = std::chrono::steady_clock::now() - start;
  return spent.count() / static_cast<double>(state.iterations());
}

// What a limit leaves: every number a fit leaves.
struct Numbers {
  std::array<qx::Direction, 3> direction;
  std::array<Vec3, 3> centre;
  float error = 0, kappa = 0, alpha95 = 0, angular_height = 0;
};

constexpr float kDeg = orthex::kFitDegreesPerRadian;

// A vector in the three systems, by the sample's rotations worked out once
// for the fit, as the fits do.
std::array<Vec3, 3> InSystems(Vec3 core, const qx::SystemRotations& r) {
  const qx::PerSystem<Vec3> v = r.RotateToSystems(core);
  return {v[qx::kCore], v[qx::kGeographic], v[qx::kStratigraphic]};
}

std::array<qx::Direction, 3> DirectionsOf(Vec3 core, const qx::SystemRotations& r) {
  const std::array<Vec3, 3> v = InSystems(core, r);
  return {qx::ToPolar(v[0]), qx::ToPolar(v[1]), qx::ToPolar(v[2])};
}

float Mad(float q) { return std::atan(std::sqrt(std::fabs(q))) * kDeg; }

float PlaneMad(const orthex::EigenSystem& e) {
  return Mad(e.values[2] / e.values[1] + e.values[2] / e.values[0]);
}

// The six sums of the tensor in plain locals, which the compiler keeps in
// registers through the loop.
using Sums = orthex::TensorSums;

orthex::Tensor MomentTensor(Steps steps) {
  Sums t;
  for (const qx::Step& s : steps) t.Add(qx::Moment(s), {});
  return t.Packed();
}

// The sense of a line: from the last step towards the first.
Vec3 Sensed(Vec3 u, Steps steps) {
  const qx::Step &a = steps.front(), &b = steps.back();
  const float d = (a.x - b.x) * u.x + (a.y - b.y) * u.y + (a.z - b.z) * u.z;
  return d < 0 ? u * -1.0f : u;
}

Numbers LimitLine(Steps steps, const qx::SampleHeader& h) {
  double x = 0, y = 0, z = 0;
  for (const qx::Step& s : steps) {
    x += s.x;
    y += s.y;
    z += s.z;
  }
  const double n = static_cast<double>(steps.size());
  const Vec3 c{static_cast<float>(x / n), static_cast<float>(y / n), static_cast<float>(z / n)};
  Sums t;
  for (const qx::Step& s : steps) t.Add(qx::Moment(s), c);
  const orthex::EigenSystem e = orthex::Eigen(t.Packed());
  Numbers r;
  const qx::SystemRotations rotations(h);
  r.centre = InSystems(c, rotations);
  r.direction = DirectionsOf(Sensed(e.vectors[0], steps), rotations);
  r.error = Mad((e.values[1] + e.values[2]) / e.values[0]);
  return r;
}

Numbers LimitLineOrigin(Steps steps, const qx::SampleHeader& h) {
  const orthex::EigenSystem e = orthex::Eigen(MomentTensor(steps));
  Numbers r;
  r.direction = DirectionsOf(Sensed(e.vectors[0], steps), qx::SystemRotations(h));
  r.error = Mad((e.values[1] + e.values[2]) / e.values[0]);
  return r;
}

Vec3 Downward(Vec3 pole) { return pole.z < 0 ? pole * -1.0f : pole; }

Numbers LimitPlane(Steps steps, const qx::SampleHeader& h) {
  const orthex::EigenSystem e = orthex::Eigen(MomentTensor(steps));
  Numbers r;
  r.direction = DirectionsOf(Downward(e.vectors[2]), qx::SystemRotations(h));
  r.error = PlaneMad(e);
  return r;
}

// The moment as a unit vector over 1e6.
Vec3 UnitOver1e6(const qx::Step& s) {
  const float q = 1.0f / (std::sqrt(s.x * s.x + s.y * s.y + s.z * s.z) * 1e6f);
  return {s.x * q, s.y * q, s.z * q};
}

Numbers LimitPlaneUnit(Steps steps, const qx::SampleHeader& h) {
  Sums t;
  for (const qx::Step& s : steps) {
    const Vec3 u = UnitOver1e6(s);
    t.Add(u, {});
  }
  const orthex::EigenSystem e = orthex::Eigen(t.Packed());
  Numbers r;
  r.direction = DirectionsOf(Downward(e.vectors[2]), qx::SystemRotations(h));
  r.error = PlaneMad(e);
  return r;
}

Numbers LimitFisher(Steps steps, const qx::SampleHeader& h) {
  double x = 0, y = 0, z = 0;
  for (const qx::Step& s : steps) {
    const double mx = s.x, my = s.y, mz = s.z;
    const double length = std::sqrt(mx * mx + my * my + mz * mz);
    x += mx / length;
    y += my / length;
    z += mz / length;
  }
  const double n = static_cast<double>(steps.size());
  const double r = std::sqrt(x * x + y * y + z * z);
  Numbers f;
  const Vec3 sum{static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)};
  f.direction = DirectionsOf(sum, qx::SystemRotations(h));
  f.kappa = static_cast<float>((n - 1) / (n - r));
  const double cone = std::pow(20.0, 1 / (n - 1)) - 1;
  f.alpha95 = orthex::ArcCos(static_cast<float>(1 - (n - r) / r * cone));
  return f;
}

Numbers LimitSmallCircle(Steps steps, const qx::SampleHeader& h) {
  float ux[qx::StepTable::kCapacity], uy[qx::StepTable::kCapacity], uz[qx::StepTable::kCapacity];
  double x = 0, y = 0, z = 0;
  for (std::size_t i = 0; i < steps.size(); ++i) {
    const Vec3 u = UnitOver1e6(steps[i]);
    ux[i] = u.x;
    uy[i] = u.y;
    uz[i] = u.z;
  }
  for (std::size_t i = 0; i < steps.size(); ++i) {
    x += ux[i];
    y += uy[i];
    z += uz[i];
  }
  const double n = static_cast<double>(steps.size());
  const Vec3 m{static_cast<float>(x / n), static_cast<float>(y / n), static_cast<float>(z / n)};
  Sums t;
  for (std::size_t i = 0; i < steps.size(); ++i)
    t.Add({ux[i], uy[i], uz[i]}, m);
  const orthex::EigenSystem e = orthex::Eigen(t.Packed());
  Vec3 axis = e.vectors[2];
  float d = m.x * axis.x + m.y * axis.y + m.z * axis.z;
  if (d < 0) {
    axis = axis * -1.0f;
    d = -d;
  }
  Numbers r;
  const qx::SystemRotations rotations(h);
  r.centre = InSystems(m, rotations);
  r.angular_height = 90 - orthex::ArcCos(d * 1e6f);
  r.direction = DirectionsOf(axis, rotations);
  r.error = PlaneMad(e);
  return r;
}

void RunLimit(benchmark::State& state, const char* fit,
              Numbers (*limit)(Steps, const qx::SampleHeader&)) {
  const qx::StepTable& t = Table();
  const Steps steps = t.Range(1, static_cast<int>(state.range(0)));
  LimitNs()[{fit, state.range(0)}] =
      Timed(state, [&] { benchmark::DoNotOptimize(limit(steps, t.header)); });
}

template <class Fit>
void RunFit(benchmark::State& state, const char* fit, Fit compute) {
  const qx::StepTable& t = Table();
  const int last = static_cast<int>(state.range(0));
  const double ns = Timed(state, [&] { benchmark::DoNotOptimize(compute(t, last)); });
  if (const auto limit = LimitNs().find({fit, state.range(0)}); limit != LimitNs().end())
    state.counters["per_limit"] = ns / limit->second;
}

BENCHMARK_CAPTURE(RunLimit, LimitLine, "Line", LimitLine)->Apply(StepCounts);
BENCHMARK_CAPTURE(RunFit, Line, "Line", [](const qx::StepTable& t, int n) {
  return orthex::ComputeLine(t, 1, n, false);
})->Apply(StepCounts);

BENCHMARK_CAPTURE(RunLimit, LimitLineOrigin, "LineOrigin", LimitLineOrigin)->Apply(StepCounts);
BENCHMARK_CAPTURE(RunFit, LineOrigin, "LineOrigin", [](const qx::StepTable& t, int n) {
  return orthex::ComputeLine(t, 1, n, true);
})->Apply(StepCounts);

BENCHMARK_CAPTURE(RunLimit, LimitPlane, "Plane", LimitPlane)->Apply(StepCounts);
BENCHMARK_CAPTURE(RunFit, Plane, "Plane", [](const qx::StepTable& t, int n) {
  return orthex::ComputePlane(t, 1, n, false);
})->Apply(StepCounts);

BENCHMARK_CAPTURE(RunLimit, LimitPlaneUnit, "PlaneUnit", LimitPlaneUnit)->Apply(StepCounts);
BENCHMARK_CAPTURE(RunFit, PlaneUnit, "PlaneUnit", [](const qx::StepTable& t, int n) {
  return orthex::ComputePlane(t, 1, n, true);
})->Apply(StepCounts);

BENCHMARK_CAPTURE(RunLimit, LimitFisher, "Fisher", LimitFisher)->Apply(StepCounts);
BENCHMARK_CAPTURE(RunFit, FisherMean, "Fisher", [](const qx::StepTable& t, int n) {
  return orthex::ComputeFisher(t, 1, n);
})->Apply(StepCounts);

BENCHMARK_CAPTURE(RunLimit, LimitSmallCircle, "SmallCircle", LimitSmallCircle)
    ->Apply(StepCounts);
BENCHMARK_CAPTURE(RunFit, SmallCircle, "SmallCircle", [](const qx::StepTable& t, int n) {
  return orthex::ComputeSmallCircle(t, 1, n);
})->Apply(StepCounts);

}  // namespace
