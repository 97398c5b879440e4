// PRINT USING with a fuzzed picture (the first line) and values (one a
// line: "$" and a text, or a number as strtod reads it, infinities and NaN
// too): any error is a classic one, or 13 for a value of the other type. Each number also goes through the fixed
// columns of the files: the field keeps its width, reads back as a finite
// number of the same sign, as the same value again, and, when too wide, no
// farther than the whole-digit exponent form of the most digits that fit.
#include <cstdlib>
#include <cstring>
#include <vector>

#include "lib/rinput.h"
#include "lib/textfmt.h"
#include "tests/fuzz/check.h"

namespace qx::fuzz {
namespace {

constexpr const char* kFilePictures[] = {"###.#", "##.#", "####.#", "##", "##.##^^^^"};

std::vector<UsingValue> Values(std::string_view text) {
  std::vector<UsingValue> values;
  for (std::size_t start = 0; start < text.size();) {
    const std::size_t end = std::min(text.find('\n', start), text.size());
    const std::string line(text.substr(start, end - start));
    if (!line.empty() && line[0] == '$') values.emplace_back(line.substr(1));
    else values.emplace_back(std::strtod(line.c_str(), nullptr));
    start = end + 1;
  }
  return values;
}

// How far a reader may be from `value` in `width` columns: half a unit of
// the last digit of "ddd...E<exponent>", of the most digits that fit.
double Tolerance(double value, std::size_t width) {
  const std::size_t sign = value < 0 ? 1 : 0;
  for (int digits = static_cast<int>(width); digits >= 1; --digits) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*E", digits - 1, value);
    const int exponent = std::atoi(std::strchr(buf, 'E') + 1) - digits + 1;
    const std::size_t length = sign + digits + 1 + std::to_string(exponent).size();
    if (length <= width) return 0.5 * std::pow(10.0, exponent) * (1 + 1e-9);
  }
  return INFINITY;
}

void CheckFixedField(float value, std::string_view picture) {
  const std::string field = FixedField(value, picture);
  Require(field.size() == picture.size(), "a field wider or narrower than its column");
  const double back = NumericValue(field);
  Require(std::isfinite(back), "a field that reads back not finite");
  Require(!(back < 0 && value > 0) && !(back > 0 && value < 0), "a field of the other sign");
  Require(NumericValue(FixedField(static_cast<float>(back), picture)) == back,
          "a field that reads back as another value");
  if (picture.find('^') == std::string_view::npos && field.find('E') != std::string::npos)
    Require(std::fabs(back - value) <= Tolerance(value, picture.size()),
            "a narrow form farther than one of more digits that fits");
}

}  // namespace

void CheckInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::size_t end = std::min(text.find('\n'), text.size());
  const std::string_view picture = text.substr(0, end);
  const std::vector<UsingValue> values = Values(end < size ? text.substr(end + 1) : "");
  // A text for a number field, or a number for a text field, is error 13,
  // which no program meets (its pictures and values are its own) and the
  // trap has no message for.
  Classic([&] { UsingEach(picture, values); }, err::kTypeMismatch);
  for (const UsingValue& v : values) {
    if (!v.is_number() || !std::isfinite(static_cast<float>(v.number()))) continue;
    for (const char* file_picture : kFilePictures)
      CheckFixedField(static_cast<float>(v.number()), file_picture);
  }
}

}  // namespace qx::fuzz
