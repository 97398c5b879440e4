#include "lib/stepname.h"

#include "lib/rinput.h"

namespace qx {

bool SuspectStepName(std::string_view name, std::string_view letters) {
  // A name read from a file's columns comes padded: "NRM " is NRM.
  name = name.substr(0, name.find_last_not_of(' ') + 1);
  if (name == "NRM") return false;
  const bool no_level = name.size() < 2 || NumericValue(name.substr(1, 3)) == 0;
  const bool other_letter = name.empty() || letters.find(name[0]) == std::string_view::npos;
  return no_level || other_letter;
}

}  // namespace qx
