#include "stepvalue.h"

#include "rinput.h"

namespace qx {

float StepValue(std::string_view name) {
  if (NumericValue(name.substr(0, 1)) != 0) return static_cast<float>(NumericValue(name));
  const std::size_t n = name.size();
  return static_cast<float>(NumericValue(name.substr(n < 3 ? 0 : n - 3)));
}

}  // namespace qx
