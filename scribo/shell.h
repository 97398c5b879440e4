// The scribo program: start-up, the option loop and its commands.
#pragma once

#include "platform/console.h"
#include "scribo/state.h"

namespace scribo {

// Banner, pause (skipped with QX_NO_PAUSE=1), the folder's samples, the
// units, the principal menu.
void StartUp(qx::Console& console, ScriboState& state);

// The option loop with its error trap; returns when the user quits.
void OptionLoop(qx::Console& console, ScriboState& state);

// The whole run; throws qx::EndOfInput when the input ends.
int Run(qx::Console& console);

}  // namespace scribo
