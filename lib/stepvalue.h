// The demagnetization level of a step, read from its name, for the plots of
// intensity against step.
#pragma once

#include <string_view>

namespace qx {

// "T480" gives 480, "M080" 80, "100 " 100, "0050" 50, an NRM or blank name 0
// (and so does a name whose number is too large for a single):
// a name whose first character has no value (a letter, a blank, "0") is read
// from its last three characters, any other from its start.
float StepValue(std::string_view name);

}  // namespace qx
