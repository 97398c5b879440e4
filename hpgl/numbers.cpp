#include "hpgl/numbers.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <limits>

#include "lib/runtimeerror.h"
#include "lib/textfmt.h"

namespace qx::hpgl {
namespace {

// The plotter's integers are 16 bits wide.
void CheckRange(float value) {
  if (!(value >= -32768.0f && value <= 32767.0f)) throw RunTimeError(err::kOverflow);
}

constexpr std::uint64_t kPowersOfTen[] = {1,         10,         100,         1000,
                                          10000,     100000,     1000000,     10000000,
                                          100000000, 1000000000, 10000000000, 100000000000};

}  // namespace

// `value` through a picture of `room` places before the point and
// `decimals` after it, as the programs' PRINT USING writes it: reduced to
// 7 significant digits, rounded half away from zero to the decimals, the
// "-" in one of the places. Written here because every label move writes
// two of them; the tests hold it to Using() itself. A picture too narrow
// for its number would print "%" and the whole number, which no plotter
// reads: error 6 instead.
void CommandText::AddPicture(float value, int room, int decimals) {
  if (!std::isfinite(value)) throw RunTimeError(err::kOverflow);
  std::uint64_t scaled = 0;  // |value| x 10^decimals, rounded
  if (value != 0) {
    char e[32];  // "d.dddddde+xx"
    const char* end = std::to_chars(e, e + sizeof e, std::fabs(static_cast<double>(value)),
                                    std::chars_format::scientific, 6)
                          .ptr;
    std::uint64_t six = 0;
    int exponent = 0;
    std::from_chars(e + 2, e + 8, six);
    std::from_chars(e + (e[9] == '+' ? 10 : 9), end, exponent);
    const std::uint64_t seven = static_cast<std::uint64_t>(e[0] - '0') * 1000000 + six;
    const int shift = exponent - 6 + decimals;  // value x 10^decimals = seven x 10^shift
    if (shift >= 0) {
      if (shift > 4) throw RunTimeError(err::kOverflow);  // far wider than any picture
      scaled = seven * kPowersOfTen[shift];
    } else if (-shift < static_cast<int>(std::size(kPowersOfTen))) {
      const std::uint64_t unit = kPowersOfTen[-shift];
      scaled = seven / unit + (seven % unit * 2 >= unit ? 1 : 0);
    }
  }
  const std::uint64_t unit = kPowersOfTen[decimals];
  char whole[24] = {'-'};
  char* const digits = value < 0 ? whole + 1 : whole;
  const char* end = std::to_chars(digits, whole + sizeof whole, scaled / unit).ptr;
  const auto width = static_cast<std::size_t>(end - whole);
  if (width > static_cast<std::size_t>(room)) throw RunTimeError(err::kOverflow);
  char fraction[24];  // "1" and the decimals
  std::to_chars(fraction, fraction + sizeof fraction, scaled % unit + unit);
  char* out = Room(static_cast<std::size_t>(room + 1 + decimals));
  const std::size_t blanks = static_cast<std::size_t>(room) - width;
  std::memset(out, ' ', blanks);
  std::memcpy(out + blanks, whole, width);
  out[room] = '.';
  std::memcpy(out + room + 1, fraction + 1, static_cast<std::size_t>(decimals));
  size_ += static_cast<std::size_t>(room + 1 + decimals);
}

float Nint(float value) { return std::round(value); }

// The number form of an integer, built here without going through the
// general one, because every move writes two of them.
void CommandText::Add(float rounded) {
  // within -32768..32767 once rounded; not a number fails too
  if (!(rounded > -32768.5f && rounded < 32767.5f)) throw RunTimeError(err::kOverflow);
  int n = static_cast<int>(rounded);  // towards zero, and the rest exactly
  const float rest = rounded - static_cast<float>(n);
  if (rest >= 0.5f) ++n;
  if (rest <= -0.5f) --n;
  char digits[5];
  char* first = digits + sizeof digits;
  unsigned magnitude = static_cast<unsigned>(n < 0 ? -n : n);
  do {
    *--first = static_cast<char>('0' + magnitude % 10);
    magnitude /= 10;
  } while (magnitude != 0);
  const std::size_t count = static_cast<std::size_t>(digits + sizeof digits - first);
  char* const out = Room(count + 2);
  out[0] = n < 0 ? '-' : ' ';
  std::memcpy(out + 1, first, count);
  out[count + 1] = ' ';
  size_ += count + 2;
}

void CommandText::Add(Unrounded number) {
  CheckRange(number.value);
  Add(std::string_view(NumberForm(number.value)));
}

void CommandText::Add(Fixed number) { AddPicture(number.value, 3, 4); }

void CommandText::AddVelocity(float value) { AddPicture(value, 4, 3); }

long long StepCount(float from, float to, float step) {
  const float steps = std::floor(Divide(to - from, step));
  if (std::fabs(steps) > static_cast<float>(std::numeric_limits<int>::max()))
    throw RunTimeError(err::kOverflow);
  return static_cast<long long>(steps);
}

}  // namespace qx::hpgl
