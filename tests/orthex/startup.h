// The answers that take orthex from its start to the option line: screen
// type E, protocol 1, suffix QXD, direction file ORTHEX.
#pragma once

#include <string>

namespace orthex::test {

inline const std::string kStart = "E\n\n\n";

}  // namespace orthex::test
