// The program-wide state of tetrad, owned by main and passed by reference.
#pragma once

#include <string>

#include "hpgl/hpgl.h"
#include "lib/coordsys.h"
#include "lib/qxfiles.h"
#include "lib/steptable.h"

namespace tetrad {

struct TetradState {
  qx::FileChoice files;            // protocol, suffix, the sample list; the current folder
  qx::StepTable table;             // the sample being drawn
  std::string plot_folder = "PLOT/";  // made when missing
  int system = qx::kStratigraphic;    // of every diagram of the run
  bool do_all = false;             // fill the pages with every sample file, no questions
  int page = 0;                    // the last page begun; names its file
  int failed_in_a_row = 0;         // pages that could not be written, one after the other
  qx::hpgl::PlotState plotter;     // the plot library's state for the run
};

}  // namespace tetrad
