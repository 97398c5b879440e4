// Upper case as the programs know it: the codes 97 to 126 lose 32, so that
// the letters and also "{", "|", "}", "~" become "A".."Z", "[", "\", "]", "^".
#pragma once

#include <string>
#include <string_view>

namespace qx {

std::string FNMAJ(std::string_view text);

}  // namespace qx
