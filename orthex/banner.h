// The fixed texts of orthex: banner, principal menu, help and option line.
#pragma once

#include "platform/console.h"

namespace orthex {

void PrintBanner(qx::Console& console);
void PrintPrincipalMenu(qx::Console& console);
void PrintHelp(qx::Console& console);
void PrintOptionLine(qx::Console& console);

}  // namespace orthex
