#include "lib/runtimeerror.h"

#include <cmath>
#include <string>
#include <utility>

namespace qx {

RunTimeError::RunTimeError(int number, std::string detail)
    : std::runtime_error("run-time error " + std::to_string(number)),
      number_(number),
      detail_(std::move(detail)) {}

float Divide(float numerator, float denominator) {
  if (denominator == 0) throw RunTimeError(err::kDivisionByZero);
  const float q = numerator / denominator;
  if (!std::isfinite(q)) throw RunTimeError(err::kOverflow);
  return q;
}

float SquareRoot(float x) {
  if (x < 0) throw RunTimeError(err::kIllegalFunctionCall);
  return std::sqrt(x);
}

float Logarithm(float x) {
  if (x <= 0) throw RunTimeError(err::kIllegalFunctionCall);
  return std::log(x);
}

}  // namespace qx
