#include "qxplot/plotfile.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>

namespace qxplot {
namespace {

std::string Skipped(const std::map<std::string, int>& skipped) {
  int total = 0;
  std::ostringstream each;
  for (const auto& [name, count] : skipped) {
    total += count;
    each << (each.tellp() > 0 ? ", " : "") << name << " " << count;
  }
  return std::to_string(total) + (total == 1 ? " command" : " commands") +
         " not drawn, skipped (" + each.str() + ")";
}

std::string Garbled(std::size_t stray, int refused) {
  std::string what;
  if (stray > 0) what = std::to_string(stray) + (stray == 1 ? " byte" : " bytes") + " of no command";
  if (stray > 0 && refused > 0) what += " and ";
  if (refused > 0)
    what += std::to_string(refused) + (refused == 1 ? " command" : " commands") +
            " with numbers missing or out of range";
  return "garbled: " + what + " skipped; drawn what it holds";
}

}  // namespace

std::vector<std::string> NotesOn(const std::string& name, const qx::hpgl::Drawing& drawing) {
  std::vector<std::string> notes;
  const qx::hpgl::ReadFaults& faults = drawing.faults;
  if (!drawing.skipped.empty()) notes.push_back(name + ": " + Skipped(drawing.skipped));
  if (faults.cut_short)
    notes.push_back(name + ": cut short: it ends inside " +
                    (faults.cut_in == "LB" ? "a label" : "the command " + faults.cut_in) +
                    "; drawn as far as it goes");
  if (faults.stray_bytes > 0 || drawing.refused > 0)
    notes.push_back(name + ": " + Garbled(faults.stray_bytes, drawing.refused));
  return notes;
}

std::variant<PlotFile, std::string> ReadPlotFile(const std::filesystem::path& path) {
  std::error_code ec;
  if (std::filesystem::is_directory(path, ec))
    return "cannot read " + path.string() + ": " + std::strerror(EISDIR);
  errno = 0;
  std::ifstream in(path, std::ios::binary);
  if (!in) return "cannot read " + path.string() + ": " + std::strerror(errno ? errno : ENOENT);
  const std::string bytes{std::istreambuf_iterator<char>(in), {}};
  if (in.bad()) return "cannot read " + path.string() + ": " + std::strerror(errno ? errno : EIO);
  PlotFile file{path, qx::hpgl::ReadDrawing(bytes), {}};
  file.notes = NotesOn(path.string(), file.drawing);
  return file;
}

}  // namespace qxplot
