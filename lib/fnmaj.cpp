#include "lib/fnmaj.h"

namespace qx {

std::string FNMAJ(std::string_view text) {
  std::string out(text);
  for (char& c : out)
    if (c >= 97 && c <= 126) c = static_cast<char>(c - 32);
  return out;
}

}  // namespace qx
