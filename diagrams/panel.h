// What the diagrams of a plot page share: the steps their work tables
// hold, the names of the coordinate systems in their captions, and the
// step list and date of the page headers.
#pragma once

#include <ctime>
#include <string>
#include <string_view>

namespace qx::diagrams {

// The stereonet and the step diagrams hold 501 steps (the Zijderveld
// diagram the whole step table).
inline constexpr int kPlotCapacity = 501;

// Throws RunTimeError 9, naming the limit, for more than kPlotCapacity
// steps or lines of `what` ("this sample", "the susceptibility file").
void RequirePlotCapacity(int count, std::string_view what);

// "Core", "Geographic" or "Stratigraphic" for the systems 1, 2 and 3.
std::string SystemName(int system);

// A step in the step list of a page header: "NRM  " for an empty or blank
// name, else the name and a blank.
std::string StepListEntry(std::string_view name);

// The date of a page, "06-14-1995" (month, day, year).
std::string PlotDate(std::time_t when);

}  // namespace qx::diagrams
