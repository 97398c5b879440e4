// The fixed texts of scribo: banner, principal menu, help and option line.
#pragma once

#include "platform/console.h"

namespace scribo {

void PrintBanner(qx::Console& console);
void PrintPrincipalMenu(qx::Console& console);
void PrintHelp(qx::Console& console);
void PrintOptionLine(qx::Console& console);

}  // namespace scribo
