// A plot file in memory and the text that calls wrote to it.
#pragma once

#include <sstream>
#include <string>

#include "hpgl/hpgl.h"

namespace qx::hpgl::test {

struct PlotFile {
  PlotState state;
  std::ostringstream file;
  Plotter plot{state, file};

  // What was written since the last call of Since().
  std::string Since() {
    std::string text = file.str();
    std::string news = text.substr(mark_);
    mark_ = text.size();
    return news;
  }

 private:
  std::size_t mark_ = 0;
};

// The page of one user unit per centimetre that hemis draws its net on.
inline void CentimetreWindow(Plotter& plot) {
  plot.PlotterInit();
  plot.PlotArea(0, 0, 18, 18);
  plot.Scale(-9.5f, 8.5f, -9.5f, 8.5f);
}

}  // namespace qx::hpgl::test
