// What a list of HP-GL commands draws: the plotter's state (pen, position,
// P1 and P2, scaling, line type, character size and direction, window)
// followed command by command, and the marks it leaves, page by page.
//
// The commands drawn: IN DF IP SC IW SP PU PD PA PR LT CI AA AR EA ER RA RR
// XT YT TL LB CP SI SR DI DR SL SM DT VS PG. Every other command is
// skipped and counted. Numbers out of a command's range (a line type of 9,
// a scale window of no width) make the command do nothing, as on a
// plotter; a move with half a point draws the whole points before it.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "hpgl/page.h"
#include "hpgl/reader.h"

namespace qx::hpgl {

struct Drawing {
  std::vector<Page> pages;             // at least one, maybe empty
  std::map<std::string, int> skipped;  // the commands not drawn, by mnemonic
  int refused = 0;  // commands whose numbers were missing or out of their range
  ReadFaults faults;
};

Drawing Interpret(const CommandList& commands);

// ReadCommands and Interpret.
Drawing ReadDrawing(std::string_view bytes);

}  // namespace qx::hpgl
