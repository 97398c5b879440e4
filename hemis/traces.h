// The traced drawings of the stereographic plot: confidence circles, the
// oval (dp, dm) about a pole, great circles and the path through the
// points. Each keeps the upper hemisphere in its own line type.
#pragma once

#include "hemis/netplot.h"
#include "hemis/poles.h"

namespace hemis {

// The small circle of angular radius `radius` degrees about (dec, inc),
// in INT(100 sin radius) + 20 steps (at least 20).
void DrawSmallCircle(NetPlot& net, float dec, float inc, float radius);

// The confidence oval of a "POLEdpm" entry about its pole (the
// stratigraphic pair), oriented by its site (the geographic pair), with
// dp = kappa and dm = err, whatever pair the plot shows. A pole at its
// site, at its antipode or at a geographic pole, or a dp of 0, has no
// oval: error 11.
void DrawPoleOval(NetPlot& net, const Pole& pole);

// The great circle whose pole is entry `number`'s direction, in 9-degree
// steps; with the segment option and both constraints only the arc
// between them. A constrained circle gets a circle marker at each
// constraint and its number at the first.
void DrawGreatCircle(NetPlot& net, const Pole& pole, int number);

// A curved line through the entries in list order.
void DrawPath(NetPlot& net, const PoleList& list);

}  // namespace hemis
