// triview's shell: the banner and its pause, the start-up questions, and
// the rounds of plot questions and plots until the user quits or a do-all
// run has ended.
#pragma once

#include "platform/console.h"
#include "triview/plotsamples.h"
#include "triview/state.h"

namespace triview {

// The 19 framed lines of the start-up banner, 72 characters each.
void PrintBanner(qx::Console& console);

// Protocol and suffix, the susceptibility folder and its name list (for
// the suffix QXD only), the plot folder.
void StartUp(qx::Console& console, TriviewState& state);

// The rounds from the plot question on. A run-time error shows its banner
// and the plot question comes back, with the state as it was.
void PlotLoop(qx::Console& console, TriviewState& state, const PlotOutput& output = {});

// The whole program. Throws qx::EndOfInput when the input ends.
void RunTriview(qx::Console& console);

}  // namespace triview
