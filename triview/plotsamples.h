// The sample loop of triview: one plot file per sample, asked for one at a
// time or taken in turn from the list (do-all).
#pragma once

#include "platform/console.h"
#include "lib/plotfiles.h"
#include "triview/state.h"

namespace triview {

using qx::PlotOutput;

// The title, then sample after sample until the user asks for the menu or
// the list has no more files. Each page is drawn in memory and written
// whole over plot folder + name + ".HPG" (the folder made when missing),
// so that a failure never leaves part of a page.
//
// One at a time, every failure goes to the caller's error trap. Do-all
// reports a sample that cannot be read or drawn and goes on with the next
// one, and ends with a line that counts the pages written and the samples
// skipped; a page that cannot be written stops it with RunTimeError,
// whose detail names the file and the counts so far.
void PlotSamples(qx::Console& console, TriviewState& state, const PlotOutput& output = {});

}  // namespace triview
