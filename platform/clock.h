// Time as the programs need it: the start-up pause.
#pragma once

namespace qx {

// Waits the given seconds, unless the environment sets QX_NO_PAUSE=1
// (scripts and tests run without the pause).
void StartupPause(int seconds);

}  // namespace qx
