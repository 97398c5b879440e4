// What a typed step name must look like: at most 4 characters, and usually
// a letter for the treatment and three digits for its level (T480, M080).
#pragma once

#include <string_view>

namespace qx {

inline constexpr std::size_t kStepNameLength = 4;

// Printed when a typed name is longer than kStepNameLength.
inline constexpr std::string_view kStepNameTooLong =
    ">>> Less than 4 characters, e.g., T480 or M080)";

// A name worth a second look: not "NRM" (trailing blanks aside), and either its characters 2 to 4
// give no level (T000, TABC, an empty name) or its first character is none
// of `letters` (the treatments the dialogue knows, such as "MT").
bool SuspectStepName(std::string_view name, std::string_view letters);

}  // namespace qx
