// The step diagrams of a plot page: normalized intensity, susceptibility
// and angular uncertainty against the treatment level of each step. The
// treatment runs across the page, the quantity up it (the plotter's x),
// in a frame with ticks, the two end values of the quantity, a note turned
// to run upwards at the left, and a title.
#pragma once

#include <string>
#include <vector>

#include "hpgl/hpgl.h"
#include "lib/steptable.h"
#include "diagrams/style.h"
#include "diagrams/susceptibility.h"

namespace qx::diagrams {

// M/MMAX of each step, with the grid at quarters and MMAX in mA/m above
// the frame. A sample without magnetization throws RunTimeError 11. At most
// kPlotCapacity steps (RunTimeError 9).
void IntensityPanel(hpgl::Plotter& plot, const StepTable& table, float size,
                    const DiagramStyle& style);

// The susceptibility of each line of the file, joined in file order; the
// zero line is drawn across. Steps without a line draw the frame and axes
// and no point.
void SusceptibilityPanel(hpgl::Plotter& plot, const std::vector<SusceptibilityStep>& steps,
                         float size);

// The a95 of each step, on an axis of at least 0 to 1 degree.
// At most kPlotCapacity steps (RunTimeError 9).
void UncertaintyPanel(hpgl::Plotter& plot, const StepTable& table, float size);

// The picture of the end labels of a quantity axis from a to b, by the
// decade e of the larger magnitude: "##.^^^^" beyond 4 decades either way,
// e + 2 "#" from 1 up ("####" for e = 2), "##." and -e "#" below
// ("##.##" for e = -2). Both zero throws RunTimeError 5.
struct AxisPicture {
  int decade;
  std::string format;
};
AxisPicture LabelFormat(float a, float b);

}  // namespace qx::diagrams
