// The fixed screens of hemis: the start-up banner, the principal menu and
// the main prompt.
#pragma once

#include "platform/console.h"

namespace hemis {

// 18 lines of 72 characters framed by "@".
void PrintBanner(qx::Console& console);

// "P R I N C I P A L   M E N U" and the commands, one to a line.
void PrintPrincipalMenu(qx::Console& console);

// The two lines of the main prompt, the second left open for the key.
void PrintMainPrompt(qx::Console& console);

}  // namespace hemis
