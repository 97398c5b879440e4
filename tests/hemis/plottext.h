// What a hemis plot wrote, read back: the moves of the pen and the line
// types chosen between them, and a plotter on the page of a new plot.
#pragma once

#include <cmath>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "hpgl/hpgl.h"
#include "hemis/net.h"

namespace hemis::test {

// One absolute move ("pa"), or a line type ("lt").
struct Command {
  bool line_type = false;
  std::string text;   // the line type's command
  bool down = false;  // a move with the pen down before it
  int X = 0, Y = 0;   // plotter units

  // Centimetres from the net centre, on the page of a new plot.
  double x() const { return (X - 4050) / 400.0; }
  double y() const { return (Y - 4079) / 400.0; }
  double r() const { return std::hypot(x(), y()); }
};

inline std::vector<Command> Commands(const std::string& text) {
  static const std::regex command(R"((lt[^;]*;)|(pd; )?pa([ -]\d+) ,([ -]\d+) ;)");
  std::vector<Command> out;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), command);
       it != std::sregex_iterator(); ++it) {
    const std::smatch& m = *it;
    Command c;
    if (m[1].matched) {
      c.line_type = true;
      c.text = m[1];
    } else {
      c.down = m[2].matched;
      c.X = std::stoi(m[3]);
      c.Y = std::stoi(m[4]);
    }
    out.push_back(c);
  }
  return out;
}

inline std::vector<Command> Moves(const std::string& text) {
  std::vector<Command> moves;
  for (const Command& c : Commands(text))
    if (!c.line_type) moves.push_back(c);
  return moves;
}

// A plot file in memory on the window of a new plot.
struct Page {
  qx::hpgl::PlotState state;
  std::ostringstream file;
  qx::hpgl::Plotter plot{state, file};

  Page() {
    PlotSetUp(plot);
    set_up_ = file.str().size();
  }
  // What was written since the window.
  std::string Drawn() const { return file.str().substr(set_up_); }

 private:
  std::size_t set_up_ = 0;
};

}  // namespace hemis::test
