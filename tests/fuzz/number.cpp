// The number reader on any text gives a finite number; a number printed in
// BASIC's form reads back to the same printed form.
#include <cstring>

#include "lib/rinput.h"
#include "lib/textfmt.h"
#include "tests/fuzz/check.h"

namespace qx::fuzz {

void CheckInput(const std::uint8_t* data, std::size_t size) {
  const std::string text = Text(data, size);
  Require(std::isfinite(NumericValue(text)), "a number read that is not finite");
  if (size < sizeof(float)) return;
  float printed;
  std::memcpy(&printed, data, sizeof printed);  // any single, as the fuzzer makes it
  if (!std::isfinite(printed)) return;
  const std::string form = StrForm(printed);
  Require(StrForm(static_cast<float>(NumericValue(form))) == form,
          "a printed number that reads back otherwise");
}

}  // namespace qx::fuzz
