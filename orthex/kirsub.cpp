#include "orthex/kirsub.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <span>
#include <vector>

#include "orthex/eigen.h"
#include "lib/rinput.h"
#include "lib/textfmt.h"

namespace orthex {
namespace {

using qx::Vec3;

constexpr float kScale = 1e6f;  // the factor of the orientation tensor

// The fits read the steps in place, in one pass where they can: a range
// is checked once, not step by step, and nothing is copied out.
using Steps = std::span<const qx::Step>;

[[noreturn]] void Fail(int number) { throw qx::RunTimeError(number); }

// A step as a unit vector divided by 1e6, so that after the tensor's factor
// every step counts alike: qx::Divide(1, length * 1e6) to the last bit,
// with one test a step: a length of 0 makes q infinite too, and is told
// apart only then. A step at the origin has no direction.
inline Vec3 UnitVector(const qx::Step& s) {
  const Vec3 m = qx::Moment(s);
  const float length = qx::Length(m) * kScale;
  const float q = 1.0f / length;
  if (!std::isfinite(q)) Fail(length == 0 ? qx::err::kDivisionByZero : qx::err::kOverflow);
  return m * q;
}

// The sum of vectors in double, for their mean: identical vectors give
// themselves back exactly (and a line through them then has no direction).
struct MeanSum {
  double x = 0, y = 0, z = 0;

  void Add(Vec3 p) {
    x += p.x;
    y += p.y;
    z += p.z;
  }
  Vec3 Mean(std::size_t count) const {
    const double n = static_cast<double>(count);
    return {static_cast<float>(x / n), static_cast<float>(y / n), static_cast<float>(z / n)};
  }
};

Vec3 MeanMoment(Steps steps) {
  MeanSum sum;
  for (const qx::Step& s : steps) sum.Add(qx::Moment(s));
  return sum.Mean(steps.size());
}

// The tensor decomposed. A tensor that overflowed single precision is
// reported, never decomposed.
EigenSystem Solved(const TensorSums& sums) {
  const Tensor t = sums.Packed();
  for (float e : t)
    if (!std::isfinite(e)) Fail(qx::err::kOverflow);
  return Eigen(t);
}

// The tensor of the steps' vectors about `centre`, decomposed.
template <class VectorOf>
EigenSystem EigenOf(Steps steps, VectorOf vector_of, Vec3 centre) {
  TensorSums t;
  for (const qx::Step& s : steps) t.Add(vector_of(s), centre);
  return Solved(t);
}

// The unit vectors of a small circle's range, kept for its later passes:
// on the stack for any range of a table of the usual capacity, and not
// cleared (each is written before it is read). One array per component.
class UnitVectors {
 public:
  explicit UnitVectors(std::size_t count) : count_(count) {
    if (count > kRoom) {
      spill_.resize(3 * count);
      data_ = spill_.data();
    }
  }
  UnitVectors(const UnitVectors&) = delete;
  UnitVectors& operator=(const UnitVectors&) = delete;

  void Set(std::size_t i, Vec3 u) {
    data_[i] = u.x;
    data_[count_ + i] = u.y;
    data_[2 * count_ + i] = u.z;
  }
  Vec3 operator[](std::size_t i) const {
    return {data_[i], data_[count_ + i], data_[2 * count_ + i]};
  }

 private:
  static constexpr std::size_t kRoom = qx::StepTable::kCapacity;
  std::array<float, 3 * kRoom> room_;
  std::vector<float> spill_;
  std::size_t count_;
  float* data_ = room_.data();
};

// atan(sqrt(|q|)) in degrees: the MAD of the fits.
float AngleOfRatio(float q) { return std::atan(std::sqrt(std::fabs(q))) * kFitDegreesPerRadian; }

float PlaneMad(const EigenSystem& e) {
  const auto& l = e.values;
  return AngleOfRatio(qx::Divide(l[2], l[1]) + qx::Divide(l[2], l[0]));
}

Steps Range(const qx::StepTable& steps, int first, int last) {
  if (first < 1 || last > steps.count || last < first) Fail(qx::err::kSubscriptOutOfRange);
  return steps.Range(first, last);
}

// The dialogue shared by the range fits. `store` moves the result's fields
// that the fit owns into the (copied) fit state.
template <class Compute, class Store>
void RangeFit(qx::Console& c, const qx::StepTable& steps, FitState& fit,
              std::string_view title, std::string_view code, Compute compute,
              Store store) {
  c.NewLine();
  c.PrintLine(title);
  FitState next = fit;
  if (!ChooseStepRange(c, next.first, next.last, steps.count)) {
    fit.code.clear();
    return;
  }
  const FitResult r = compute(steps, next.first, next.last);
  next.direction = r.direction;
  store(next, r);
  next.code = code;
  fit = next;
}

void StoreCentreAndError(FitState& fit, const FitResult& r) {
  fit.centre = r.centre;
  fit.error = r.error;
}

}  // namespace

void AfterFit(FitState& fit) {
  fit.constrained = false;
  fit.direction_selected = !fit.code.empty();
}

void ClearSelection(FitState& fit, std::int16_t count) {
  fit.direction_selected = false;
  fit.constrained = false;
  fit.first = 1;
  fit.last = count;
}

bool IsGreatCircle(std::string_view code) {
  return code == fitcode::kPlane || code == fitcode::kPlaneUnit;
}

void ClearCentre(PerSystem<Vec3>& centre) { centre = PerSystem<Vec3>{}; }

bool ChooseStepRange(qx::Console& c, std::int16_t& first, std::int16_t& last,
                     std::int16_t count) {
  std::int16_t f = first, l = last;
  qx::AskIntegerUntil(
      c, "First step [0 to exit]", f,
      [&](std::int16_t k) { return k == 0 || (k >= 1 && k <= count); },
      [&](std::int16_t) { c.PrintLine("Between 1 and " + qx::NumberForm(count)); });
  if (f == 0) return false;
  qx::AskIntegerUntil(
      c, "Last step [0 to exit]", l,
      [&](std::int16_t k) { return k == 0 || (k > f && k <= count); },
      [&](std::int16_t) {
        c.PrintLine("Between " + qx::NumberForm(f) + " and " + qx::NumberForm(count));
      });
  if (l == 0) return false;
  first = f;
  last = l;
  return true;
}

FitResult ComputeLine(const qx::StepTable& table, int first, int last, bool through_origin) {
  const Steps steps = Range(table, first, last);
  FitResult r;
  const qx::SystemRotations rotations(table.header);
  const Vec3 centre = through_origin ? Vec3{} : MeanMoment(steps);
  if (!through_origin) r.centre = rotations.RotateToSystems(centre);
  const EigenSystem e = EigenOf(steps, qx::Moment, centre);
  Vec3 u = e.vectors[0];
  // The line points from the last step towards the first: the sense of the
  // component that the demagnetization removes.
  if (Dot(qx::Moment(steps.front()) - qx::Moment(steps.back()), u) < 0) u = u * -1.0f;
  r.direction = rotations.DirectionsInSystems(u);
  r.error = AngleOfRatio(qx::Divide(e.values[1] + e.values[2], e.values[0]));
  return r;
}

FitResult ComputePlane(const qx::StepTable& table, int first, int last, bool unit_vectors) {
  const Steps steps = Range(table, first, last);
  const EigenSystem e = unit_vectors ? EigenOf(steps, UnitVector, Vec3{})
                                     : EigenOf(steps, qx::Moment, Vec3{});
  Vec3 pole = e.vectors[2];
  if (pole.z < 0) pole = pole * -1.0f;  // the pole points down in core coordinates
  FitResult r;
  r.direction = qx::DirectionsInSystems(pole, table.header);
  r.error = PlaneMad(e);
  return r;
}

FitResult ComputeFisher(const qx::StepTable& table, int first, int last) {
  const Steps steps = Range(table, first, last);
  // Each step by its own length, not by its stored MAG, which keeps three
  // digits only: "unit" vectors 0.4 % off would spoil R for a tight cluster
  // and could even make it exceed N. The sum is in double, so that N - R
  // keeps its digits when kappa is in the thousands.
  double x = 0, y = 0, z = 0;
  for (const qx::Step& s : steps) {
    const double mx = s.x, my = s.y, mz = s.z;
    const double length = std::sqrt(mx * mx + my * my + mz * mz);
    if (length == 0) Fail(qx::err::kDivisionByZero);
    x += mx / length;
    y += my / length;
    z += mz / length;
  }
  const double n = static_cast<double>(steps.size());
  const double r = std::sqrt(x * x + y * y + z * z);
  // One direction, or directions that agree to the last digit, have no
  // spread: kappa would divide by zero.
  if (n - r <= 0 || n == 1) Fail(qx::err::kDivisionByZero);
  FitResult f;
  const Vec3 s{static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)};
  f.direction = qx::DirectionsInSystems(s, table.header);
  f.kappa = static_cast<float>((n - 1) / (n - r));
  const double cone = std::pow(20.0, 1 / (n - 1)) - 1;  // 20 = 1 / 0.05
  f.alpha95 = ArcCos(static_cast<float>(1 - (n - r) / r * cone));
  return f;
}

FitResult ComputeSmallCircle(const qx::StepTable& table, int first, int last) {
  const Steps steps = Range(table, first, last);
  // The unit vectors cost a root and a division each: they are worked out
  // once and kept, for their mean and then the tensor about it (reading
  // them back is cheaper than summing them as they are made).
  UnitVectors units(steps.size());
  for (std::size_t i = 0; i < steps.size(); ++i) units.Set(i, UnitVector(steps[i]));
  MeanSum sum;
  for (std::size_t i = 0; i < steps.size(); ++i) sum.Add(units[i]);
  const Vec3 m = sum.Mean(steps.size());
  TensorSums t;
  for (std::size_t i = 0; i < steps.size(); ++i) t.Add(units[i], m);
  const EigenSystem e = Solved(t);
  Vec3 axis = e.vectors[2];
  float d = Dot(m, axis);
  if (d < 0) {
    axis = axis * -1.0f;
    d = -d;
  }
  FitResult r;
  const qx::SystemRotations rotations(table.header);
  r.centre = rotations.RotateToSystems(m);
  r.angular_height = 90 - ArcCos(d * kScale);  // d * 1e6: the mean cosine to the axis
  r.direction = rotations.DirectionsInSystems(axis);
  r.error = PlaneMad(e);
  return r;
}

void FitLine(qx::Console& c, const qx::StepTable& steps, FitState& fit) {
  RangeFit(
      c, steps, fit, "Kirschvink Direction", fitcode::kLine,
      [](const qx::StepTable& s, int f, int l) { return ComputeLine(s, f, l, false); },
      StoreCentreAndError);
}

void FitLineOrigin(qx::Console& c, const qx::StepTable& steps, FitState& fit) {
  RangeFit(
      c, steps, fit, "Kirschvink Direction forced through Origin", fitcode::kLineOrigin,
      [](const qx::StepTable& s, int f, int l) { return ComputeLine(s, f, l, true); },
      StoreCentreAndError);
}

void FitPlane(qx::Console& c, const qx::StepTable& steps, FitState& fit) {
  RangeFit(
      c, steps, fit, "Great Circle (points weighted by magnetization)", fitcode::kPlane,
      [](const qx::StepTable& s, int f, int l) { return ComputePlane(s, f, l, false); },
      StoreCentreAndError);
}

void FitPlaneUnit(qx::Console& c, const qx::StepTable& steps, FitState& fit) {
  RangeFit(
      c, steps, fit, "Great Circle (points given equal weights)", fitcode::kPlaneUnit,
      [](const qx::StepTable& s, int f, int l) { return ComputePlane(s, f, l, true); },
      StoreCentreAndError);
}

void FisherMean(qx::Console& c, const qx::StepTable& steps, FitState& fit) {
  RangeFit(c, steps, fit, "Fisher Average", fitcode::kFisher, ComputeFisher,
           [](FitState& next, const FitResult& r) {
             ClearCentre(next.centre);
             next.kappa = r.kappa;
             next.alpha95 = r.alpha95;
           });
}

void FitSmallCircle(qx::Console& c, const qx::StepTable& steps, FitState& fit) {
  RangeFit(c, steps, fit, "Small Circle (points given equal weight)", fitcode::kSmallCircle,
           ComputeSmallCircle, [](FitState& next, const FitResult& r) {
             StoreCentreAndError(next, r);
             next.angular_height = r.angular_height;
           });
}

namespace {

// A step number from 1 to the step count, or 0 when the user leaves.
std::int16_t AskStep(qx::Console& c, std::string_view prompt, std::int16_t k,
                     std::int16_t count) {
  return qx::AskIntegerUntil(
      c, prompt, k, [count](std::int16_t n) { return n == 0 || (n >= 1 && n <= count); },
      [&c, count](std::int16_t) { c.PrintLine("Between 1 and " + qx::NumberForm(count)); });
}

}  // namespace

void PointDirection(qx::Console& c, const qx::StepTable& steps, FitState& fit) {
  c.NewLine();
  c.PrintLine("Direction of a Single Point");
  const std::int16_t k = AskStep(c, "Step [0 to exit]", fit.first, steps.count);
  if (k == 0) {
    fit.code.clear();
    return;
  }
  const qx::Step& s = steps[k];
  fit.first = k;
  // The step as the nets show it in each system.
  for (int system = qx::kCore; system <= qx::kStratigraphic; ++system)
    fit.direction[system] = qx::StepDirection(s, system);
  fit.error = s.a95;
  ClearCentre(fit.centre);
  fit.code = fitcode::kPoint;
}

void EliminateStep(qx::Console& c, qx::StepTable& steps) {
  const std::int16_t k = AskStep(c, "Step to eliminate [0 to exit]", 0, steps.count);
  if (k == 0) return;
  for (int i = k; i < steps.count; ++i) steps[i] = steps[i + 1];
  --steps.count;
}

}  // namespace orthex
