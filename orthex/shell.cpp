#include "shell.h"

namespace orthex {

int Run(qx::Console&, const std::vector<std::string>&) { return 0; }

}  // namespace orthex
