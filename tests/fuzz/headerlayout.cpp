// The header layouts (X Y Z and Dc Ic M) on any bytes: the table holds
// finite numbers, and a step recomputed from its moment has finite
// directions and magnetization or a classic error.
#include <sstream>

#include "lib/loader.h"
#include "lib/sampleio.h"
#include "tests/fuzz/check.h"

namespace qx::fuzz {

void CheckInput(const std::uint8_t* data, std::size_t size) {
  const std::string text = Text(data, size);
  for (int protocol : {3, 4}) {
    std::istringstream in(text);
    StepTable t;
    Classic([&] { ReadHeaderLayout(in, protocol, t); });
    RequireFiniteTable(t);
    for (int n = 1; n <= t.count; ++n)
      if (Classic([&] { RecomputeStep(t, n); })) RequireFiniteTable(t);
  }
}

}  // namespace qx::fuzz
