// The program-wide state of triview, owned by main and passed by reference.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "hpgl/hpgl.h"
#include "lib/qxfiles.h"
#include "lib/steptable.h"

namespace triview {

// What the plot questions chose; kept from one round to the next.
struct PlotChoice {
  std::int16_t choice = 0;      // 0 the six-diagram page, 1 to 7 one diagram
  std::int16_t projection = 0;  // Zijderveld projection, 0 or 1
  int line_kind = 2;            // dashed lines; -1 when refused (solid)
};

struct TriviewState {
  qx::FileChoice files;   // protocol, suffix, the sample list; the current folder
  qx::StepTable table;    // the sample being plotted
  std::string susceptibility_folder = "./QXS/";
  std::vector<std::string> susceptibility_names;  // .QXS files found at start-up
  std::string plot_folder = "PLOT/";              // made when missing
  PlotChoice plot;
  bool do_all = false;          // every sample file of the list, no questions
  qx::hpgl::PlotState plotter;  // the plot library's state for the run
};

}  // namespace triview
