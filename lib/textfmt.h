// The number form and picture formats of the programs' screens and files,
// as the PC's BASIC printed them. Every fixed-column file and screen line is
// built here.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

namespace qx {

// A number as PRINT shows it: a blank or "-", at most 7 significant digits,
// no leading zero (".5"), no trailing zeros or point ("12"), exponent form
// ("1E-04", "1.234568E+07") when the magnitude, rounded to 7 significant
// digits, is below 0.001 or at least 1E+07; then one trailing blank.
// So 1 gives " 1 " and -0.25 gives "-.25 ".
std::string NumberForm(float value);

// The same without the trailing blank (BASIC's STR$): " 1", "-.25".
std::string StrForm(float value);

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
//   "#" digits with an optional "." and "," ("###.#"), an optional leading
//       "+" or trailing "+"/"-" for the sign, and "^^^^" for exponent form
//       ("##.##^^^^" gives " 2.75E-06"); values are rounded half away from
//       zero after rounding to 7 significant digits; a value too wide for its
//       field is written whole, preceded by "%";
//   "\  \" a text of the field's width (2 + the blanks), cut or padded;
//   "!" the first character of a text; "&" the whole text;
//   "_" makes the next character literal. Other characters are copied.
// After the last value, literal characters are copied up to the next field.
// A number given to a text field or a text to a number field throws
// RunTimeError 13 (type mismatch).
std::string Using(std::string_view picture, std::initializer_list<UsingValue> values);

}  // namespace qx
