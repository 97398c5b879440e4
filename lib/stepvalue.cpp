#include "lib/stepvalue.h"

#include <cmath>

#include "lib/rinput.h"

namespace qx {
namespace {

// A name such as "9E99" spells more than a single holds: no level then.
float SingleValue(std::string_view text) {
  const float v = static_cast<float>(NumericValue(text));
  return std::isfinite(v) ? v : 0;
}

}  // namespace

float StepValue(std::string_view name) {
  if (NumericValue(name.substr(0, 1)) != 0) return SingleValue(name);
  const std::size_t n = name.size();
  return SingleValue(name.substr(n < 3 ? 0 : n - 3));
}

}  // namespace qx
