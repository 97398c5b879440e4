// One plot page of tetrad: 25 x 19 cm, read turned a quarter turn, four
// bands across it, one a sample: its title line and step list, then its
// Zijderveld diagram, stereonet and intensity diagram side by side.
#pragma once

#include <string>

#include "hpgl/hpgl.h"
#include "lib/steptable.h"

namespace tetrad {

inline constexpr int kPictures = 4;  // bands of a page

// The start of a page: PlotterInit, the page frame, and the date at its
// bottom right corner, pen 1 selected first (a plotter draws nothing
// before a pen is chosen).
void BeginPage(qx::hpgl::Plotter& plot, const std::string& date);

// Band `picture` (1 to 4) with the sample of the table, in the
// coordinate system `system` (1 core, 2 geographic, 3 stratigraphic).
void DrawBand(qx::hpgl::Plotter& plot, const qx::StepTable& table, int picture, int system);

}  // namespace tetrad
