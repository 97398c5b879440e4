// The shell of hemis: start-up (banner, command line, data protocol and
// directory) and the main loop of one-key commands.
#pragma once

#include <string>
#include <vector>

#include "platform/console.h"
#include "hemis/state.h"

namespace hemis {

// Banner, pause (skipped with QX_NO_PAUSE=1), the command line, the
// protocol menu or the scan, the principal menu.
void StartUp(qx::Console& console, HemisState& state, const std::string& command_line);

// The main prompt and its commands until Q is confirmed. A run-time error
// shows its banner and comes back to the prompt with the state kept.
void MainLoop(qx::Console& console, HemisState& state);

// StartUp and MainLoop. Throws qx::EndOfInput when the input ends.
int Run(qx::Console& console, const std::vector<std::string>& args);

}  // namespace hemis
