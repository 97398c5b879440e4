// The calculator's shell: the banner, its pause, and the option loop that
// runs one dialogue per key with the registers of the run.
#pragma once

#include "platform/console.h"
#include "reckon/registers.h"

namespace reckon {

// The 17 lines of the start-up banner, 72 characters each.
void PrintBanner(qx::Console& c);

// Banner, pause (skipped with QX_NO_PAUSE=1), then options until Q. Throws
// qx::EndOfInput when the input ends.
void RunReckon(qx::Console& c);

// The option loop alone, on the given registers.
void OptionLoop(qx::Console& c, Registers& registers);

}  // namespace reckon
