#include "diagrams/scaler.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "lib/runtimeerror.h"

namespace qx::diagrams {
namespace {

// The spacing of each class of mantissa, as a multiple of its decade.
constexpr double kFactor[] = {0.2, 0.5, 1, 2};

// The offset keeps the argument of floor positive for ranges below 1.
constexpr double kDecadeOffset = 1000;

// A hair above 1: a limit already on a multiple of the spacing stays there.
constexpr double kSlack = 1.00000000001;

float Cleaned(float value, float step) { return std::floor(value / step + 0.5f) * step; }

// The single as the decimal number it stands for, to its 7 digits: 0.4
// and not 0.40000000596, which lies above 4 x 0.1 and would move the limit
// a whole spacing.
double Working(float value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.7g", static_cast<double>(value));
  return std::strtod(text, nullptr);
}

}  // namespace

void ScaleAxis(float& xmin, float& xmax, float& units) {
  double x1 = Working(xmin), x2 = Working(xmax);
  if (x1 == x2) x2 = 1.1 * x2 + 1;
  if (!(x2 > x1)) throw RunTimeError(err::kIllegalFunctionCall);
  const double l = std::log10(x2 - x1) + kDecadeOffset;
  const double decade = std::floor(l);
  // The class changes at mantissas of about 1.502, 3.373 and 7.572.
  const int k = static_cast<int>(std::floor(2.847 * (l - decade) + 1.4969));
  const double p = std::pow(10.0, decade - kDecadeOffset);
  const double u = kFactor[k - 1] * p;
  const double big = std::fmax(std::fabs(x1), std::fabs(x2));
  const double o = std::floor(big / u + 1) * u * kSlack;
  x1 = std::floor((x1 + o) / u) * u - o;
  x2 = (std::floor((x2 - o) / u) + 1) * u + o;
  if (std::fabs(x1 / u) < 0.01) x1 = 0;
  if (std::fabs(x2 / u) < 0.01) x2 = 0;
  const float e = static_cast<float>(p) / 1000;
  xmin = Cleaned(static_cast<float>(x1), e);
  xmax = Cleaned(static_cast<float>(x2), e);
  units = Cleaned(static_cast<float>(u), e);
}

}  // namespace qx::diagrams
