// The calculator's shell: the banner, its pause, and the option loop that
// runs one dialogue per key with the registers of the run.
#pragma once

#include <string>
#include <vector>

#include "console.h"
#include "registers.h"

namespace reckon {

// The 17 lines of the start-up banner, 72 characters each.
std::vector<std::string> BannerLines();

// True unless QX_NO_PAUSE=1 asks to skip the start-up pause.
bool StartPauseWanted();

// Banner, pause, then options until Q. Throws qx::EndOfInput when the input
// ends.
void RunReckon(qx::Console& c, bool pause);

// The option loop alone, on the given registers.
void OptionLoop(qx::Console& c, Registers& registers);

}  // namespace reckon
