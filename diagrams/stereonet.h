// The stereonet of a plot page: the step directions on an equal-area net,
// joined along great circles, the upper-hemisphere stretches dashed.
#pragma once

#include "hpgl/hpgl.h"
#include "lib/steptable.h"
#include "diagrams/style.h"

namespace qx::diagrams {

// Draws the sample's stereonet of `size` cm into the plot area the caller
// has just set; user units become centimetres about its centre. Lower
// hemisphere squares, upper hemisphere triangles (the first step larger);
// the path between two steps follows their great circle in stretches of
// at most 5 degrees and changes line type where it crosses the horizontal.
// At most kPlotCapacity steps (RunTimeError 9).
void StereonetPanel(hpgl::Plotter& plot, const StepTable& table, int system, float size,
                    const DiagramStyle& style);

// The net of `diameter` about the user origin (user units of a centimetre):
// the primitive circle, "N", ticks at the four ends and crosses every 10
// degrees of inclination along the four radii. Leaves the plotter's
// default character size.
void DrawNetFrame(hpgl::Plotter& plot, float diameter);

}  // namespace qx::diagrams
