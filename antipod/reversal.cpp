#include "antipod/reversal.h"

#include <cmath>

#include "lib/qxutils.h"

namespace antipod {
namespace {

constexpr float kArcCosDegreesPerRadian = 57.295826f;

// The resultant length a mean of n directions with precision k implies.
float Resultant(const Mean& m) { return m.n - (m.n - 1) / m.k; }

// The cosine of the angle between two directions, in double so that equal
// directions give exactly 1 and antipodes exactly -1 once rounded to single.
float CosineBetween(const Mean& a, const Mean& b) {
  const double f = qx::kDegreesPerRadian;
  const double d1 = a.dec / f, i1 = a.inc / f, d2 = b.dec / f, i2 = b.inc / f;
  return static_cast<float>(std::cos(i1) * std::cos(d1) * std::cos(i2) * std::cos(d2) +
                            std::cos(i1) * std::sin(d1) * std::cos(i2) * std::sin(d2) +
                            std::sin(i1) * std::sin(i2));
}

}  // namespace

float ArcCosDeg(float c) { return qx::ArcCos(c, kArcCosDegreesPerRadian); }

float Separation(const Mean& a, const Mean& b) {
  return ArcCosDeg(CosineBetween(a, b));
}

std::variant<float, std::string> CriticalAngle(const Mean& a, const Mean& b) {
  const float n = a.n + b.n;
  if (!(n > 2)) return std::string("The test needs N 1 + N 2 greater than 2.");
  if (a.k == 0 || b.k == 0) return std::string("The test needs k 1 and k 2 different from 0.");
  const float r1 = Resultant(a), r2 = Resultant(b);
  if (r1 == 0 || r2 == 0)
    return std::string("The test needs N - (N-1)/k different from 0 for both means.");
  const float cos_gc = 1 - ((n - r1 - r2) * (r1 + r2) / (r1 * r2)) *
                               (std::pow(20.0f, 1 / (n - 2)) - 1);
  if (!std::isfinite(cos_gc))
    return std::string("The critical angle is out of reach for these N and k.");
  return ArcCosDeg(cos_gc);
}

}  // namespace antipod
