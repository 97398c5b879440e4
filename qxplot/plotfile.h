// A plot file read for qxplot: what it draws, and the lines that tell what
// of it could not be drawn (commands skipped, a file cut short or garbled).
#pragma once

#include <filesystem>
#include <string>
#include <variant>
#include <vector>

#include "hpgl/interpreter.h"

namespace qxplot {

struct PlotFile {
  std::filesystem::path path;
  qx::hpgl::Drawing drawing;
  std::vector<std::string> notes;  // one line each, the file's name first
};

// The file read and drawn, or the one line that says why it cannot be read.
std::variant<PlotFile, std::string> ReadPlotFile(const std::filesystem::path& path);

// The notes on a drawing of the file `name`: the commands skipped, in one
// line; a file cut short; bytes and commands that made no sense.
std::vector<std::string> NotesOn(const std::string& name, const qx::hpgl::Drawing& drawing);

}  // namespace qxplot
