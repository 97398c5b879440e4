// One page of tetrad: its title, its name, the sample of each of its four
// pictures, and its plot file.
#pragma once

#include "platform/console.h"
#include "lib/plotfiles.h"
#include "tetrad/state.h"

namespace tetrad {

// Page state.page: "T E R R A V E C   P L O T", the file name ("page" and
// the number; asked unless do-all), then for each picture the sample
// question (do-all: the next file of the list) or "M" for a blank band.
// The page is drawn in memory and written whole over plot folder + name +
// ".HPG"; the folder is made before the first sample question, so that a
// folder that cannot be made costs no sample.
//
// A sample that cannot be read or drawn shows the error banner and leaves
// no trace on the page: one at a time the question comes again, do-all
// takes the next file for the picture. A file that cannot be written
// throws RunTimeError, whose detail names it. Do-all ends (state.do_all
// false) with a page whose last picture found no more files.
void PlotPage(qx::Console& console, TetradState& state, const qx::PlotOutput& output = {});

}  // namespace tetrad
