// Placeholder until the full picture formats land.
#include "textfmt.h"

#include <cstdio>

namespace qx {

std::string StrForm(float value) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.7g", static_cast<double>(value));
  std::string s = buf;
  return value < 0 ? s : " " + s;
}

std::string NumberForm(float value) { return StrForm(value) + " "; }

std::string Using(std::string_view picture, std::initializer_list<UsingValue>) {
  return std::string(picture);
}

}  // namespace qx
