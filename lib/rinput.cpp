#include "lib/rinput.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <cmath>
#include <cstdlib>
#include <system_error>

#include "lib/fnmaj.h"
#include "lib/textfmt.h"

namespace qx {
namespace {

bool IsEnterOrSpace(const std::string& key) {
  return key.size() == 1 && (key[0] == keys::kEnter || key[0] == ' ');
}

bool IsYesNoLetter(const std::string& letter) {
  return letter == "N" || letter == "Y" || letter == "O";
}

std::string Shown(const std::string& yes_no) { return yes_no == "O" ? "Y" : yes_no; }

std::string StoredYesNo(const std::string& letter) { return letter == "Y" ? "O" : letter; }

// Waits for a key that is not an extended key, printing the prompt before
// each wait.
std::string PromptedKey(Console& c, const std::string& prompt) {
  for (;;) {
    c.Print(prompt);
    std::string key = c.ReadKey();
    if (!keys::IsExtended(key)) return key;
  }
}

// A line answer that is not empty, the prompt printed before each read.
std::string RequiredLine(Console& c, const std::string& prompt) {
  for (;;) {
    c.Print(prompt);
    std::string line = c.ReadLine();
    if (!line.empty()) return line;
  }
}

std::string RequiredField(Console& c, const std::string& prompt) {
  for (;;) {
    c.Print(prompt);
    std::string field = ReadField(c);
    if (!field.empty()) return field;
  }
}

std::string WithTextDefault(std::string_view prompt, const std::string& shown) {
  return std::string(prompt) + " (default: " + shown + ") : ";
}

constexpr std::string_view kNumberDefault = " (default = ";

std::string WithNumberDefault(std::string_view prompt, float value,
                              std::string_view label = kNumberDefault) {
  return std::string(prompt) + std::string(label) + NumberForm(value) + ") : ";
}

std::string WithYesNoDefault(std::string_view prompt, const std::string& value) {
  return std::string(prompt) + " (Y/N, default = " + Shown(value) + ") : ";
}

std::string Required(std::string_view prompt) { return std::string(prompt) + " : "; }

// The integer of an answer, if the answer is one.
bool IntegerOf(const std::string& text, std::int16_t& n) {
  const double v = NumericValue(text);
  if (std::fabs(v) > 32767) return false;
  const long rounded = std::lround(v);  // halves round away from zero
  if (rounded == 0 && !IsPlainZero(text, "0")) return false;
  n = static_cast<std::int16_t>(rounded);
  return true;
}

bool RealOf(const std::string& text, float& x) {
  const float v = static_cast<float>(NumericValue(text));
  if (!std::isfinite(v)) return false;  // beyond single precision
  if (v == 0 && !IsPlainZero(text, "0.")) return false;
  x = v;
  return true;
}

}  // namespace

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Where the longest leading decimal number of a text lies: from `begin` (its
// sign or first digit) to `end`, with its exponent letter ("E" or "D", any
// case) at `exponent` when it has one; no digits leave begin == end. On the
// way its value is taken as digits times a power of ten: `digits` holds the
// significant digits (the first 15 of them), `significant` their count and
// `power` the power of ten of the last digit held, the exponent included
// (`far` when the exponent alone is beyond a thousand).
struct NumberSpan {
  std::size_t begin = 0, end = 0;
  std::size_t exponent = std::string_view::npos;
  bool negative = false;
  std::uint64_t digits = 0;
  int significant = 0;
  int power = 0;
  bool far = false;
};

bool IsExponentLetter(char c) { return c == 'E' || c == 'e' || c == 'D' || c == 'd'; }

// (Filled in place: a copy of the record as it is being made back to the
// caller costs more than the scan. The digits are worked in locals, since
// the text's characters could alias the span's fields.)
void ScanNumber(std::string_view text, NumberSpan& span) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  span.begin = i;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) span.negative = text[i++] == '-';
  std::uint64_t digits = 0;
  int significant = 0;
  int power = 0;
  int after_point = 0;  // 1 once the point has been passed
  std::size_t count = 0;  // the digits, both sides of the point
  for (; i < text.size(); ++i) {
    const auto d = static_cast<unsigned>(static_cast<unsigned char>(text[i]) - '0');
    if (d > 9) {
      if (text[i] != '.' || after_point) break;
      after_point = 1;
      continue;
    }
    ++count;
    if (digits == 0 && d == 0) {  // a leading zero only moves the point
      power -= after_point;
      continue;
    }
    if (++significant > 15) continue;
    digits = digits * 10 + d;
    power -= after_point;
  }
  span.digits = digits;
  span.significant = significant;
  span.power = power;
  if (count == 0) {
    span.end = span.begin;
    return;
  }
  // An exponent counts only when digits follow it.
  if (i < text.size() && IsExponentLetter(text[i])) {
    std::size_t j = i + 1;
    const bool down = j < text.size() && text[j] == '-';
    if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
    const std::size_t exponent_digits = j;
    int exponent = 0;
    bool far = false;  // a local: the text could alias the span's fields
    for (; j < text.size() && IsDigit(text[j]); ++j) {
      far = far || exponent > 1000;
      if (!far) exponent = exponent * 10 + (text[j] - '0');
    }
    span.far = far;
    if (j > exponent_digits) {
      span.exponent = i;
      span.power += down ? -exponent : exponent;
      i = j;
    }
  }
  span.end = i;
}

// The powers of ten that a double holds exactly.
constexpr std::array<double, 23> kExactPowers = [] {
  std::array<double, 23> p{};
  p[0] = 1;
  for (std::size_t i = 1; i < p.size(); ++i) p[i] = p[i - 1] * 10;
  return p;
}();

// The number of the span when it has at most 15 significant digits and a
// power of ten up to 22 either way (most numbers of the files and answers):
// the digits as an integer and the power are then both exact doubles, and
// one multiplication or division rounds their exact result once, to the
// nearest double, which is the double strtod reads (Clinger's fast path).
// False when the number is not of that kind.
bool ExactValue(const NumberSpan& span, double& v) {
  if (span.significant > 15 || span.far) return false;
  if (span.digits == 0) {
    v = span.negative ? -0.0 : 0.0;
    return true;
  }
  if (span.power < -22 || span.power > 22) return false;
  const double m = static_cast<double>(span.digits);
  v = span.power >= 0 ? m * kExactPowers[static_cast<std::size_t>(span.power)]
                      : m / kExactPowers[static_cast<std::size_t>(-span.power)];
  if (span.negative) v = -v;
  return true;
}

// The number of the span as strtod reads it (infinite beyond the range of
// a double): exactly as above, else by from_chars, which rounds correctly
// as strtod does and gives the same double; strtod is left for what
// from_chars refuses (the letter "D", values beyond the range), where the
// two differ in form only.
double ValueOf(std::string_view text, const NumberSpan& span) {
  double v = 0;
  if (ExactValue(span, v)) return v;
  std::string_view number = text.substr(span.begin, span.end - span.begin);
  if (number.front() == '+') number.remove_prefix(1);
  const bool e = span.exponent == std::string_view::npos || text[span.exponent] == 'E' ||
                 text[span.exponent] == 'e';
  if (e) {
    const auto [end, error] =
        std::from_chars(number.data(), number.data() + number.size(), v);
    if (error == std::errc() && end == number.data() + number.size()) return v;
  }
  std::string copy(number);
  if (!e) copy[span.exponent - span.begin - (text[span.begin] == '+')] = 'e';
  return std::strtod(copy.c_str(), nullptr);
}

}  // namespace

double NumericValue(std::string_view text) {
  NumberSpan span;
  ScanNumber(text, span);
  if (span.begin == span.end) return 0;
  const double v = ValueOf(text, span);
  return std::isfinite(v) ? v : 0;
}

bool IsNumber(std::string_view text) {
  NumberSpan span;
  ScanNumber(text, span);
  return span.begin != span.end &&
         text.find_first_not_of(' ', span.end) == std::string_view::npos &&
         std::isfinite(ValueOf(text, span));
}

bool IsPlainZero(std::string_view text, std::string_view allowed) {
  for (char ch : text)
    if (allowed.find(ch) == std::string_view::npos) return false;
  return true;
}

std::string ReadField(Console& c) {
  const std::string line = c.ReadLine();
  const auto first = line.find_first_not_of(' ');
  if (first == std::string::npos) return "";
  const auto last = line.find_last_not_of(' ');
  return line.substr(first, last - first + 1);
}

void AskString(Console& c, std::string_view prompt, std::string& value) {
  c.Print(WithTextDefault(prompt, value));
  std::string line = c.ReadLine();
  if (!line.empty()) value = line;
}

void AskStringRequired(Console& c, std::string_view prompt, std::string& value) {
  value = RequiredLine(c, Required(prompt));
}

void AskKey(Console& c, std::string_view prompt, std::string& value) {
  const std::string key = PromptedKey(c, WithTextDefault(prompt, value));
  if (!IsEnterOrSpace(key)) value = FNMAJ(key);
  c.PrintLine(value);
}

void AskKeyRequired(Console& c, std::string_view prompt, std::string& value) {
  value = FNMAJ(PromptedKey(c, Required(prompt)));
  c.PrintLine(value);
}

void AskYesNo(Console& c, std::string_view prompt, std::string& value) {
  const std::string full = WithYesNoDefault(prompt, value);
  for (;;) {
    c.Print(full);
    const std::string line = c.ReadLine();
    if (line.empty()) return;
    const std::string letter = FNMAJ(line.substr(0, 1));
    if (IsYesNoLetter(letter)) {
      value = StoredYesNo(letter);
      return;
    }
  }
}

void AskYesNoRequired(Console& c, std::string_view prompt, std::string& value) {
  const std::string full = Required(std::string(prompt) + " (Y/N)");
  for (;;) {
    const std::string letter = FNMAJ(RequiredLine(c, full).substr(0, 1));
    if (IsYesNoLetter(letter)) {
      value = StoredYesNo(letter);
      return;
    }
  }
}

void AskYesNoKey(Console& c, std::string_view prompt, std::string& value) {
  const std::string full = WithYesNoDefault(prompt, value);
  for (;;) {
    const std::string key = PromptedKey(c, full);
    if (IsEnterOrSpace(key)) {
      c.PrintLine(Shown(value));
      return;
    }
    const std::string letter = FNMAJ(key);
    if (IsYesNoLetter(letter)) {
      value = StoredYesNo(letter);
      c.PrintLine(letter);
      return;
    }
  }
}

void AskYesNoKeyRequired(Console& c, std::string_view prompt, std::string& value) {
  const std::string full = Required(std::string(prompt) + " (Y/N)");
  for (;;) {
    c.Print(full);
    const std::string key = c.ReadKey();
    c.NewLine();
    if (keys::IsExtended(key)) continue;
    const std::string letter = FNMAJ(key);
    if (IsYesNoLetter(letter)) {
      value = StoredYesNo(letter);
      return;
    }
  }
}

void AskInteger(Console& c, std::string_view prompt, std::int16_t& value) {
  for (;;) {
    c.Print(WithNumberDefault(prompt, value));
    const std::string field = ReadField(c);
    if (field.empty() || IntegerOf(field, value)) return;
  }
}

void AskIntegerRequired(Console& c, std::string_view prompt, std::int16_t& value) {
  for (;;)
    if (IntegerOf(RequiredField(c, Required(prompt)), value)) return;
}

void AskReal(Console& c, std::string_view prompt, float& value) {
  AskRealLabelled(c, prompt, kNumberDefault, value);
}

void AskRealLabelled(Console& c, std::string_view prompt, std::string_view label,
                     float& value) {
  for (;;) {
    c.Print(WithNumberDefault(prompt, value, label));
    const std::string field = ReadField(c);
    if (field.empty() || RealOf(field, value)) return;
  }
}

void AskRealRequired(Console& c, std::string_view prompt, float& value) {
  for (;;)
    if (RealOf(RequiredField(c, Required(prompt)), value)) return;
}

}  // namespace qx
