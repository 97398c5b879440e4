// One plot page of triview: 25 x 18.4 cm, read turned a quarter turn, with
// the sample's name, identification and step list at the top, one large
// diagram or six small ones, and the date at the bottom right.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "hpgl/hpgl.h"
#include "lib/steptable.h"
#include "diagrams/susceptibility.h"
#include "triview/state.h"

namespace triview {

// Every member has its default, so that a designated initializer names
// only what it changes.
struct Page {
  PlotChoice plot{};
  // The sample's susceptibility file, when it has one: the six-diagram page
  // shows it in place of the geographic Zijderveld diagram.
  std::optional<std::vector<qx::diagrams::SusceptibilityStep>> susceptibility{};
  std::string date{};  // "06-14-1995"
};

// The whole page, from PlotterInit on, into the plot file of `plot`.
void DrawPage(qx::hpgl::Plotter& plot, const qx::StepTable& table, const Page& page);

// The step list of the header in lines of 15 steps; the last line holds
// what remains, and is empty when the count is a multiple of 15.
std::vector<std::string> StepListLines(const qx::StepTable& table);

}  // namespace triview
