// The Zijderveld diagram of a plot page: the horizontal and the vertical
// projection of the demagnetization path on one pair of isotropic axes.
#pragma once

#include "hpgl/hpgl.h"
#include "lib/steptable.h"
#include "diagrams/style.h"

namespace qx::diagrams {

// Draws the sample's Zijderveld diagram of `size` cm into the plot area the
// caller has just set, with a scale of its own. `system` 1 core, 2
// geographic, 3 stratigraphic; `projection` 0: north up for both
// projections, east and up to the right; 1: north and up upwards, east to
// the right. Magnetizations in A/m; the caption gives the tick in mA/m.
// (The page's x runs down as it is read: the diagram's vertical axis is
// the plotter's x.)
void ZijderveldPanel(hpgl::Plotter& plot, const StepTable& table, int system, int projection,
                     float size, const DiagramStyle& style);

}  // namespace qx::diagrams
