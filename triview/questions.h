// triview's questions, in the order they come: the two folders at
// start-up (the plot folder's is lib/plotfiles), then for each round the
// plot choice, the projection, dashed lines and do-all.
#pragma once

#include <string>

#include "platform/console.h"
#include "triview/state.h"

namespace triview {

// The folder of the .QXS files, after its line of explanation.
void AskSusceptibilityFolder(qx::Console& console, std::string& folder);

// The plot menu and choice (0 to 7), the projection picture and question
// for the Zijderveld choices 0 to 3, and "Allow dashed lines?".
void AskPlotChoice(qx::Console& console, PlotChoice& plot);

// "Do all *.QXD files in the directory?", default no.
bool AskDoAll(qx::Console& console, const std::string& suffix);

}  // namespace triview
