// Time as the programs need it: the start-up pause, and the local date
// and time in the texts of files and plots.
#pragma once

#include <ctime>
#include <string>

namespace qx {

// Waits the given seconds, unless the environment sets QX_NO_PAUSE=1
// (scripts and tests run without the pause).
void StartupPause(int seconds);

// The local time of `when` through a strftime format ("%m-%d-%Y").
std::string LocalTimeText(std::time_t when, const char* format);

}  // namespace qx
