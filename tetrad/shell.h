// tetrad's shell: the banner and its pause, the start-up questions, and
// page after page until the user quits.
#pragma once

#include "platform/console.h"
#include "lib/plotfiles.h"
#include "tetrad/state.h"

namespace tetrad {

// The 19 framed lines of the start-up banner, 72 characters each.
void PrintBanner(qx::Console& console);

// Protocol and suffix, the plot folder, the coordinate system, do-all.
void StartUp(qx::Console& console, TetradState& state);

// Page after page, each with the next number. One at a time "Quit?" comes
// after each page; do-all goes on without a question until a page finds
// no more files. A page that cannot be written shows the error banner and
// the next page follows; a second one in a row ends do-all, so that a
// failure that repeats never runs on by itself.
void PageLoop(qx::Console& console, TetradState& state, const qx::PlotOutput& output = {});

// The whole program. Throws qx::EndOfInput when the input ends.
void RunTetrad(qx::Console& console);

}  // namespace tetrad
