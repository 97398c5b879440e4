// The axis scaler of the plot pages: a data range made into an axis with
// round limits and a tick spacing of 1, 2 or 5 times a power of ten.
#pragma once

namespace qx::diagrams {

// On entry xmin <= xmax, the smallest and largest value of the axis; on
// return the limits lowered and raised to multiples of `units`, the
// spacing (its entry value is ignored). A range whose lower end is 0 gets
// 4 to 8 intervals. An empty range is widened first (0 ... 0 to 0 ... 1);
// a range still empty or negative throws RunTimeError 5. Worked in double
// precision from the decimal values of the limits (7 digits); the results
// are rounded to a thousandth of the range's decade so that no residue of
// the rounding shows in the labels.
void ScaleAxis(float& xmin, float& xmax, float& units);

}  // namespace qx::diagrams
