// Number forms and pictures. Every number is first reduced to the 7
// significant decimal digits of a single and then handled as a digit string,
// so that rounding follows the printed digits, never the binary value
// (-99.95 as a single is -99.9499969 but rounds like -99.95000). The digits
// stay in a small array and each form is appended to the text being built,
// so that a number in a file's column costs no allocation.
#include "lib/textfmt.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <limits>

#include "lib/runtimeerror.h"

namespace qx {
namespace {

// The value 0.d1d2d3... x 10^point; no digits means zero. The first digit is
// never 0 and trailing zeros are dropped.
struct Decimal {
  bool negative = false;
  std::array<char, 7> digits{};
  int count = 0;
  int point = 0;
};

void DropTrailingZeros(Decimal& x) {
  while (x.count > 0 && x.digits[x.count - 1] == '0') --x.count;
}

// The exponent after the "e" of to_chars' scientific form: a sign, digits.
int ExponentOf(const char* first, const char* last) {
  int magnitude = 0;
  std::from_chars(first + 1, last, magnitude);
  return *first == '-' ? -magnitude : magnitude;
}

// ---- The seven digits of a single, exactly ---------------------------------
//
// A single is m x 2^e with m below 2^24, so its value times the power of ten
// that gives it seven digits before the point is a 128-bit integer over a
// power of two, or one over a power of ten: the digits and the rest are
// exact, and the rounding on them is to_chars' (half to even on a tie).

using Wide = unsigned __int128;

template <unsigned Base, std::size_t N>
constexpr std::array<Wide, N> Powers() {
  std::array<Wide, N> powers{};
  Wide x = 1;
  for (auto& p : powers) {
    p = x;
    x *= Base;
  }
  return powers;
}

// As far as the smallest single (10^51) and the largest (10^-33) need.
constexpr std::array<Wide, 52> kPowersOf5 = Powers<5, 52>();
constexpr std::array<Wide, 34> kPowersOf10 = Powers<10, 34>();

// A value times a power of ten: its whole part, and where its fraction
// stands against one half.
struct Scaled {
  Wide whole = 0;
  bool above_half = false;
  bool at_half = false;
};

Scaled OverPowerOfTwo(Wide numerator, int shift) {
  if (shift <= 0) return {numerator << -shift};
  const Wide rest = numerator & ((Wide{1} << shift) - 1), half = Wide{1} << (shift - 1);
  return {numerator >> shift, rest > half, rest == half};
}

Scaled OverPowerOfTen(Wide numerator, Wide divisor) {
  const Wide twice_rest = 2 * (numerator % divisor);
  return {numerator / divisor, twice_rest > divisor, twice_rest == divisor};
}

// m x 2^e x 10^scale.
Scaled Scale(std::uint32_t m, int e, int scale) {
  if (scale < 0) return OverPowerOfTen(Wide{m} << e, kPowersOf10[-scale]);
  return OverPowerOfTwo(Wide{m} * kPowersOf5[scale], -(e + scale));
}

Decimal SevenDigitsOfSingle(float value) {
  Decimal x;
  x.negative = value < 0;
  x.point = 1;
  const auto bits = std::bit_cast<std::uint32_t>(value);
  const int biased = static_cast<int>(bits >> 23 & 0xFF);
  std::uint32_t m = (bits & 0x7FFFFF) | (biased ? 0x800000 : 0);
  if (m == 0) return x;
  int e = std::max(biased, 1) - 150;
  const int zeros = std::countr_zero(m);  // an odd m keeps a denormal's product in 128 bits
  m >>= zeros;
  e += zeros;
  // value >= 2^top, so floor(log10(2^top)) is its decimal exponent or one less
  const int top = std::bit_width(m) - 1 + e;
  int scale = 6 - ((top * 78913) >> 18);
  Scaled s = Scale(m, e, scale);
  if (s.whole >= 10000000) s = Scale(m, e, --scale);
  auto digits = static_cast<std::uint32_t>(s.whole);
  if (s.above_half || (s.at_half && digits % 2)) ++digits;
  if (digits == 10000000) {
    digits = 1000000;
    --scale;
  }
  for (int i = 6; i >= 0; --i, digits /= 10) x.digits[i] = static_cast<char>('0' + digits % 10);
  x.count = 7;
  x.point = 7 - scale;
  DropTrailingZeros(x);
  return x;
}

// Any other double, from to_chars' "d.dddddde+xxx" (printf's "%.6e").
Decimal SevenDigitsOfDouble(double value) {
  char buf[32];
  const char* end =
      std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific, 6).ptr;
  Decimal x;
  x.negative = value < 0;
  x.digits[0] = buf[0];
  std::copy(buf + 2, buf + 8, x.digits.begin() + 1);
  x.count = 7;
  x.point = ExponentOf(buf + 9, end) + 1;
  DropTrailingZeros(x);
  return x;
}

Decimal SevenDigits(double value) {
  if (!std::isfinite(value)) throw RunTimeError(err::kOverflow);
  const bool single = std::fabs(value) <= std::numeric_limits<float>::max() &&
                      static_cast<double>(static_cast<float>(value)) == value;
  return single ? SevenDigitsOfSingle(static_cast<float>(value)) : SevenDigitsOfDouble(value);
}

// Keeps the first `keep` digits, rounding half away from zero on the next.
void RoundToDigits(Decimal& x, int keep) {
  if (keep >= x.count) return;
  if (keep < 0) {
    x.count = 0;
    return;
  }
  const bool up = x.digits[keep] >= '5';
  x.count = keep;
  if (up) {
    int i = keep - 1;
    while (i >= 0 && x.digits[i] == '9') x.digits[i--] = '0';
    if (i < 0) {  // all nines: a 1 in front, the zeros dropped below
      x.digits[0] = '1';
      x.count = 1;
      ++x.point;
    } else {
      ++x.digits[i];
    }
  }
  DropTrailingZeros(x);
}

// Digit i of 0.d1d2d3...: '0' outside the stored digits.
char DigitAt(const Decimal& x, int i) { return i >= 0 && i < x.count ? x.digits[i] : '0'; }

void AppendDigits(std::string& out, const Decimal& x, int from, int count) {
  for (int i = 0; i < count; ++i) out += DigitAt(x, from + i);
}

int DigitCount(int n) {
  int count = 1;
  for (; n >= 10; n /= 10) ++count;
  return count;
}

// "E+05", "E-123": the exponent in at least `min_digits` digits.
void AppendExponent(std::string& out, int exponent, int min_digits) {
  int magnitude = std::abs(exponent);
  const int digits = std::max(DigitCount(magnitude), min_digits);
  char text[16] = {'E', exponent < 0 ? '-' : '+'};
  for (int i = digits + 1; i >= 2; --i, magnitude /= 10) text[i] = static_cast<char>('0' + magnitude % 10);
  out.append(text, static_cast<std::size_t>(digits + 2));
}

// ---- Free form -------------------------------------------------------------

void AppendFree(std::string& out, const Decimal& x) {
  const int exponent = x.point - 1;
  if (exponent < -3 || exponent > 6) {
    out += x.digits[0];
    if (x.count > 1) out.append(".").append(x.digits.data() + 1, x.count - 1);
    AppendExponent(out, exponent, 2);
    return;
  }
  if (x.point <= 0) {
    out.append(".").append(static_cast<std::size_t>(-x.point), '0').append(x.digits.data(), x.count);
    return;
  }
  AppendDigits(out, x, 0, x.point);
  if (x.count > x.point) out.append(".").append(x.digits.data() + x.point, x.count - x.point);
}

// ---- Pictures --------------------------------------------------------------

struct NumberField {
  bool lead_plus = false;
  int positions = 0;  // before the point: "#" and ","
  bool comma = false;
  bool point = false;
  int decimals = 0;
  int exponent_digits = 0;  // 0: fixed form
  char trailing_sign = 0;   // 0, '+' or '-'
};

struct Field {
  enum class Kind { kNone, kNumber, kText } kind = Kind::kNone;
  std::size_t length = 0;  // characters of the picture it takes
  NumberField number;
  int text_width = -1;  // -1: the whole text
};

char At(std::string_view s, std::size_t i) { return i < s.size() ? s[i] : '\0'; }

bool StartsNumber(std::string_view pic, std::size_t pos) {
  const char c = At(pic, pos);
  const char next = At(pic, pos + 1);
  if (c == '#') return true;
  if (c == '.') return next == '#';
  if (c == '+') return next == '#' || (next == '.' && At(pic, pos + 2) == '#');
  return false;
}

Field ScanNumber(std::string_view pic, std::size_t pos) {
  Field f;
  f.kind = Field::Kind::kNumber;
  NumberField& n = f.number;
  std::size_t i = pos;
  if (pic[i] == '+') {
    n.lead_plus = true;
    ++i;
  }
  for (;; ++i) {
    const char c = At(pic, i);
    const char next = At(pic, i + 1);
    if (c == '#') {
      ++n.positions;
    } else if (c == ',' && n.positions > 0 && (next == '#' || next == ',' || next == '.')) {
      n.comma = true;
      ++n.positions;
    } else {
      break;
    }
  }
  if (At(pic, i) == '.') {
    n.point = true;
    for (++i; At(pic, i) == '#'; ++i) ++n.decimals;
  }
  if (At(pic, i) == '^' && At(pic, i + 1) == '^' && At(pic, i + 2) == '^' && At(pic, i + 3) == '^') {
    i += 4;
    n.exponent_digits = 2;
    if (At(pic, i) == '^') {
      n.exponent_digits = 3;
      ++i;
    }
  }
  if (!n.lead_plus && (At(pic, i) == '-' || At(pic, i) == '+')) n.trailing_sign = pic[i++];
  f.length = i - pos;
  return f;
}

// The field that starts at pos, or kind kNone for a literal character.
Field ScanField(std::string_view pic, std::size_t pos) {
  Field f;
  const char c = pic[pos];
  if (c == '!' || c == '&') {
    f.kind = Field::Kind::kText;
    f.length = 1;
    f.text_width = c == '!' ? 1 : -1;
  } else if (c == '\\') {
    std::size_t end = pos + 1;
    while (At(pic, end) == ' ') ++end;
    if (At(pic, end) == '\\') {
      f.kind = Field::Kind::kText;
      f.length = end - pos + 1;
      f.text_width = static_cast<int>(f.length);
    }
  } else if (StartsNumber(pic, pos)) {
    f = ScanNumber(pic, pos);
  }
  return f;
}

// The digits before the point: the first `count` digits, grouped by
// thousands when `grouped`, or a lone "0".
struct WholePart {
  int count = 0;
  bool grouped = false;
  bool lone_zero = false;

  int Length() const {
    if (lone_zero) return 1;
    return count + (grouped && count > 0 ? (count - 1) / 3 : 0);
  }
};

void AppendWhole(std::string& out, const Decimal& x, WholePart whole) {
  if (whole.lone_zero) out += '0';
  for (int i = 0; i < whole.count; ++i) {
    if (whole.grouped && i > 0 && (whole.count - i) % 3 == 0) out += ',';
    out += DigitAt(x, i);
  }
}

// The sign before the digits, or 0 for none.
char LeadingSign(const NumberField& f, bool negative) {
  if (f.lead_plus) return negative ? '-' : '+';
  return !f.trailing_sign && negative ? '-' : 0;
}

// Sign and integer digits right-aligned in the room before the point ("%"
// and both when they do not fit or the field overflows otherwise).
void AppendLead(std::string& out, const NumberField& f, const Decimal& x, int room,
                WholePart whole, bool overflow) {
  const char sign = LeadingSign(f, x.negative);
  const int body = (sign ? 1 : 0) + whole.Length();
  if (overflow || body > room)
    out += '%';
  else
    out.append(static_cast<std::size_t>(room - body), ' ');
  if (sign) out += sign;
  AppendWhole(out, x, whole);
}

// The point and the decimals from digit `from`, when the field has a point.
void AppendDecimals(std::string& out, const NumberField& f, const Decimal& x, int from) {
  if (!f.point) return;
  out += '.';
  AppendDigits(out, x, from, f.decimals);
}

void AppendTrailingSign(std::string& out, const NumberField& f, bool negative) {
  if (f.trailing_sign == '-') out += negative ? '-' : ' ';
  if (f.trailing_sign == '+') out += negative ? '-' : '+';
}

void AppendFixed(std::string& out, const NumberField& f, Decimal x) {
  RoundToDigits(x, x.point + f.decimals);
  const int room = f.positions + (f.lead_plus ? 1 : 0);
  WholePart whole{x.count == 0 || x.point <= 0 ? 0 : x.point, f.comma, false};
  // "0." when a digit position is left beside the sign
  whole.lone_zero = whole.count == 0 && (LeadingSign(f, x.negative) ? 1 : 0) < room;
  AppendLead(out, f, x, room, whole, false);
  AppendDecimals(out, f, x, x.point);
  AppendTrailingSign(out, f, x.negative);
}

void AppendScientific(std::string& out, const NumberField& f, Decimal x) {
  int digits = f.positions;
  bool sign_slot = !f.lead_plus && !f.trailing_sign && digits > 0;
  if (sign_slot) --digits;
  if (digits + f.decimals == 0) {  // "#.^^^^": the lone "#" must hold a digit
    digits = 1;
    sign_slot = false;
  }
  RoundToDigits(x, digits + f.decimals);
  const int exponent = x.count == 0 ? 0 : x.point - digits;
  const WholePart whole{x.count == 0 ? 0 : digits, false, x.count == 0 && digits > 0};
  const bool overflow = DigitCount(std::abs(exponent)) > f.exponent_digits;
  const int room = digits + (sign_slot || f.lead_plus ? 1 : 0);
  AppendLead(out, f, x, room, whole, overflow);
  AppendDecimals(out, f, x, digits);
  AppendExponent(out, exponent, f.exponent_digits);
  AppendTrailingSign(out, f, x.negative);
}

void AppendNumber(std::string& out, const NumberField& f, double value) {
  const Decimal x = SevenDigits(value);
  if (f.exponent_digits)
    AppendScientific(out, f, x);
  else
    AppendFixed(out, f, x);
}

void AppendText(std::string& out, int width, const std::string& text) {
  if (width < 0) {
    out += text;
    return;
  }
  const auto w = static_cast<std::size_t>(width);
  out.append(text, 0, w).append(w - std::min(text.size(), w), ' ');
}

void Apply(std::string& out, const Field& f, const UsingValue& v) {
  if (v.is_number() != (f.kind == Field::Kind::kNumber)) throw RunTimeError(err::kTypeMismatch);
  if (v.is_number())
    AppendNumber(out, f.number, v.number());
  else
    AppendText(out, f.text_width, v.text());
}

}  // namespace

std::string IntegerForm(long value) {
  char text[24] = {' '};
  const auto end = std::to_chars(text + (value < 0 ? 0 : 1), std::end(text), value).ptr;
  return std::string(text, end);
}

std::string StrForm(float value) {
  // A whole number of up to seven digits (a step's number, a count) prints
  // as its digits: the same text, without working out seven digits first.
  if (std::fabs(value) < 1e7f && value == std::trunc(value))
    return IntegerForm(static_cast<long>(value));
  const Decimal x = SevenDigits(value);
  if (x.count == 0) return " 0";
  std::string out(1, x.negative ? '-' : ' ');
  AppendFree(out, x);
  return out;
}

std::string NumberForm(float value) { return StrForm(value) + " "; }

std::string UsingEach(std::string_view picture, std::span<const UsingValue> values) {
  std::string out;
  auto next = values.begin();
  bool has_field = false;
  std::size_t pos = 0;
  for (;;) {
    if (pos >= picture.size()) {
      if (next == values.end()) break;
      if (!has_field) throw RunTimeError(err::kIllegalFunctionCall);
      pos = 0;  // values remain: the picture again from its start
      continue;
    }
    const Field f = ScanField(picture, pos);
    if (f.kind == Field::Kind::kNone) {
      const bool escaped = picture[pos] == '_' && pos + 1 < picture.size();
      if (escaped) ++pos;
      out += picture[pos++];
      continue;
    }
    has_field = true;
    if (next == values.end()) break;
    Apply(out, f, *next++);
    pos += f.length;
  }
  return out;
}

std::string Using(std::string_view picture, std::initializer_list<UsingValue> values) {
  return UsingEach(picture, std::span<const UsingValue>(values.begin(), values.size()));
}

// ---- Fixed columns ---------------------------------------------------------

namespace {

std::string PadLeft(const std::string& text, std::size_t width) {
  return std::string(width - text.size(), ' ') + text;
}

// The value rounded half away from zero to `decimals` places.
std::string Rounded(double value, int decimals) {
  const double scale = std::pow(10.0, decimals);
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*f", decimals, std::round(value * scale) / scale);
  return buf;
}

// What PRINT USING makes of `value` with the picture: straight from its
// field when the picture is one number field and nothing else, as a file's
// column is.
std::string PictureText(float value, std::string_view picture) {
  const Field f = picture.empty() ? Field{} : ScanField(picture, 0);
  if (f.kind != Field::Kind::kNumber || f.length != picture.size()) return Using(picture, {value});
  std::string text;
  AppendNumber(text, f.number, value);
  return text;
}

std::string FieldLimit(double value, std::size_t width) {
  return value < 0 ? "-" + std::string(width - 1, '9') : std::string(width, '9');
}

// `value` rounded to `digits` significant digits, as d.ddd x 10^exponent.
struct Significant {
  bool negative = false;
  std::string digits;
  int exponent = 0;
};

Significant SignificantDigits(double value, int digits) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*E", digits - 1, std::fabs(value));
  const std::string text = buf;
  const auto e = text.find('E');
  Significant s;
  s.negative = value < 0;
  s.digits = text.substr(0, 1) + (e > 1 ? text.substr(2, e - 2) : "");
  s.exponent = std::stoi(text.substr(e + 1));
  return s;
}

std::string WithExponent(const Significant& s, const std::string& mantissa, int exponent) {
  return (s.negative ? "-" : "") + mantissa + "E" + std::to_string(exponent);
}

// "1.2E6", "3E-5": one digit before the point.
std::string PointExponentForm(const Significant& s) {
  const std::string rest = s.digits.substr(1);
  return WithExponent(s, s.digits.substr(0, 1) + (rest.empty() ? "" : "." + rest), s.exponent);
}

// "123E4", "12E-6": every digit before the exponent, which holds more digits
// in a narrow column when no point is needed.
std::string WholeExponentForm(const Significant& s) {
  return WithExponent(s, s.digits, s.exponent - static_cast<int>(s.digits.size()) + 1);
}

// The nearest text of `value` in `width` characters, with at most
// `decimals` decimals.
std::string NarrowForm(double value, std::size_t width, int decimals) {
  for (int d = decimals; d >= 0; --d)
    if (const std::string text = Rounded(value, d); text.size() <= width)
      return PadLeft(text, width);
  if (std::string text = ExponentField(value, width); !text.empty()) return text;
  return FieldLimit(value, width);
}

}  // namespace

std::string ExponentField(double value, std::size_t width) {
  if (!std::isfinite(value)) throw RunTimeError(err::kOverflow);
  // The form a reader gets the nearest value back from; of equally near
  // ones the first, so the point forms with the most digits come first.
  std::string best;
  double best_error = 0;
  for (const auto form : {PointExponentForm, WholeExponentForm})
    for (int digits = static_cast<int>(width); digits >= 1; --digits) {
      const std::string text = form(SignificantDigits(value, digits));
      if (text.size() > width) continue;
      const double error = std::fabs(std::strtod(text.c_str(), nullptr) - value);
      if (best.empty() || error < best_error) {
        best = text;
        best_error = error;
      }
    }
  return best.empty() ? best : PadLeft(best, width);
}

std::string FixedField(float value, std::string_view picture) {
  const std::string text = PictureText(value, picture);  // error 6 when not finite
  const std::size_t width = picture.size();
  if (text.size() == width && text.find('%') == std::string::npos) return text;
  if (picture.find('^') != std::string_view::npos) return FieldLimit(value, width);
  const auto point = picture.find('.');
  const int decimals =
      point == std::string_view::npos ? 0 : static_cast<int>(width - point - 1);
  return NarrowForm(value, width, std::max(decimals - 1, 0));
}

}  // namespace qx
