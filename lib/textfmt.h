// The number form and picture formats of the programs' screens and files,
// as the PC's BASIC printed them, and the one rule for a number too wide for
// a column of a file. Every fixed-column file and screen line is built here.
#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace qx {

// A number as PRINT shows it: a blank or "-", at most 7 significant digits,
// no leading zero (".5"), no trailing zeros or point ("12"), exponent form
// ("1E-04", "1.234568E+07") when the magnitude, rounded to 7 significant
// digits, is below 0.001 or at least 1E+07; then one trailing blank.
// So 1 gives " 1 " and -0.25 gives "-.25 ". A single holds no infinity or
// NaN: either throws RunTimeError 6 (overflow) rather than being printed.
std::string NumberForm(float value);

// The same without the trailing blank (BASIC's STR$): " 1", "-.25".
std::string StrForm(float value);

// A whole number as BASIC printed an integer: a blank where a minus sign
// would go, then all its digits (" 14", "-7").
std::string IntegerForm(long value);

// One value for a picture: a number or a text.
class UsingValue {
 public:
  UsingValue(double v) : value_(v) {}
  UsingValue(float v) : value_(static_cast<double>(v)) {}
  UsingValue(int v) : value_(static_cast<double>(v)) {}
  UsingValue(std::string v) : value_(std::move(v)) {}
  UsingValue(std::string_view v) : value_(std::string(v)) {}
  UsingValue(const char* v) : value_(std::string(v)) {}

  bool is_number() const { return std::holds_alternative<double>(value_); }
  double number() const { return std::get<double>(value_); }
  const std::string& text() const { return std::get<std::string>(value_); }

 private:
  std::variant<double, std::string> value_;
};

// PRINT USING: the values through the picture's fields, in order, the picture
// taken again from its start when values remain. Fields:
//   "#" digits with an optional "." and "," ("###.#", "#,###.##": the comma
//       groups thousands and counts as a digit position), an optional
//       leading "+" or trailing "+"/"-" for the sign, and "^^^^" (or "^^^^^"
//       for three exponent digits) for exponent form.
//       Without "+" or a trailing sign a negative value takes one "#"
//       position for its "-". Values are reduced to 7 significant digits,
//       then rounded half away from zero to the field ("###.#" of -99.95
//       gives "%-100.0"); a "0" stands before the point when a digit
//       position is free for it ("#.#" of .5 gives "0.5", ".##" gives
//       ".50"); a negative value rounded to zero keeps its "-" ("-0.0").
//       In exponent form one leading "#" is the sign position and the
//       other digits are filled ("##.##^^^^" of 2.75E-06 gives " 2.75E-06",
//       "###.##^^^^" gives " 27.50E-07"). A value too wide for its field is
//       written whole, preceded by "%" ("##.#" of 99.96 gives "%100.0");
//   "\  \" a text of the field's width (2 + the blanks), cut or padded;
//   "!" the first character of a text; "&" the whole text;
//   "_" makes the next character literal. Other characters are copied.
// After the last value, literal characters are copied up to the next field
// or the end of the picture. A picture without any field given a value
// throws RunTimeError 5; a number given to a text field or a text to a
// number field throws RunTimeError 13 (type mismatch); an infinite or NaN
// number throws RunTimeError 6.
std::string Using(std::string_view picture, std::initializer_list<UsingValue> values);

// The same for a list of values built at run time.
std::string UsingEach(std::string_view picture, std::span<const UsingValue> values);

// A number in a fixed column of a file, exactly as wide as its picture: one
// fixed-point field ("###.#", "##") or one exponent field ("##.##^^^^").
// A value too wide for a fixed-point field keeps the width and the nearest
// value a reader gets back: fewer decimals (" 1235" for "###.#"), then a
// short exponent form (ExponentField: "123E4", "-33E3", "2.50E7"), then the
// largest value the field holds ("99", "-9999"). A value too wide for an
// exponent field holds the largest value. A value that is not finite throws
// RunTimeError 6, so that nothing is written.
std::string FixedField(float value, std::string_view picture);

// `value` in `width` characters, right-aligned, in the short exponent form
// of FixedField (no "+" or leading zeros in the exponent) that a reader gets
// the nearest value back from: one digit before a point ("1.23E-2",
// "2.50E7", "3E-5"), or, where that holds fewer digits, all of them before
// the exponent ("123E4" for 1234567 in 5 columns); empty when not even one
// digit fits. A value that is not finite throws RunTimeError 6.
std::string ExponentField(double value, std::size_t width);

}  // namespace qx
