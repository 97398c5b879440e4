// Samples made for the diagram tests, and what a plot file says: its
// labels in order, its absolute moves.
#pragma once

#include <regex>
#include <string>
#include <vector>

#include "lib/qxutils.h"
#include "lib/steptable.h"

namespace qx::diagrams::test {

// A step: its name, its direction (the same in the three systems), its
// magnetization (A/m) and its a95.
struct StepSpec {
  const char* name;
  float dec = 0, inc = 0, mag = 0.01f, a95 = 0;
};

// The steps with their moments for a volume of 1E-5 m^3; the table's
// geographic and stratigraphic directions are the core one.
inline StepTable Sample(const std::vector<StepSpec>& steps) {
  StepTable t;
  t.header.name = "TEST";
  t.header.volume = 1e-5f;
  for (const StepSpec& s : steps) {
    Step& step = t[++t.count];
    step.name = s.name;
    const Vec3 m = ToCartesian(s.dec, s.inc, s.mag * t.header.volume);
    step.x = m.x;
    step.y = m.y;
    step.z = m.z;
    step.mag = s.mag;
    step.dg = step.ds = s.dec;
    step.ig = step.is = s.inc;
    step.a95 = s.a95;
  }
  return t;
}

// The texts of the labels ("lb" ... ETX), in order.
inline std::vector<std::string> Labels(const std::string& plot) {
  std::vector<std::string> labels;
  for (std::size_t at = plot.find("lb"); at != std::string::npos; at = plot.find("lb", at)) {
    const std::size_t end = plot.find('\x03', at);
    labels.push_back(plot.substr(at + 2, end - at - 2));
    at = end;
  }
  return labels;
}

struct Move {
  bool up, down;  // "pu; " or "pd; " before it (neither: the pen as it was)
  int x, y;       // plotter units
};

// Every absolute move ("pa X , Y ;").
inline std::vector<Move> Moves(const std::string& plot) {
  static const std::regex pa("(pu; |pd; )?pa *(-?[0-9]+) *, *(-?[0-9]+) *;");
  std::vector<Move> moves;
  for (std::sregex_iterator m(plot.begin(), plot.end(), pa), end; m != end; ++m)
    moves.push_back({(*m)[1] == "pu; ", (*m)[1] == "pd; ", std::stoi((*m)[2]), std::stoi((*m)[3])});
  return moves;
}

// What follows the first `marker` in the plot.
inline std::string After(const std::string& plot, const std::string& marker) {
  const std::size_t at = plot.find(marker);
  return at == std::string::npos ? "" : plot.substr(at + marker.size());
}

}  // namespace qx::diagrams::test
