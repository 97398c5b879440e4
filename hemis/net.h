// The plotter set-up of a new hemis plot and its stereographic net.
#pragma once

#include "hpgl/hpgl.h"

namespace hemis {

// Pen 1, labels along +y, solid lines, and the window of the net: an area
// of 18 cm x 18 cm and user units of one centimetre, the net centre 9.5 cm
// from the area's lower left corner.
void PlotSetUp(qx::hpgl::Plotter& plot);

// The primitive circle with a tick every 10 degrees (longer at the four
// quarters), "N" at the top, or "0", "90", "180", "270" in pole mode, and
// crosses every 10 degrees of inclination along the four axes down to the
// minimum latitude, a larger one at the centre.
void DrawNet(qx::hpgl::Plotter& plot, float diameter, float min_latitude, int projection,
             bool poles);

}  // namespace hemis
