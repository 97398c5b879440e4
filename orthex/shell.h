// The orthex program: start-up, the option loop and its commands.
#pragma once

#include <string>
#include <vector>

#include "console.h"

namespace orthex {

int Run(qx::Console& console, const std::vector<std::string>& args);

}  // namespace orthex
