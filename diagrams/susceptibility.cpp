#include "diagrams/susceptibility.h"

#include <fstream>

#include "diagrams/panel.h"
#include "lib/fileio.h"
#include "lib/runtimeerror.h"
#include "lib/sampleio.h"
#include "lib/stepvalue.h"
#include "platform/dirlist.h"

namespace qx::diagrams {
namespace {

constexpr int kHeaderLines = 2;
constexpr char kDosEndOfFile = '\x1a';

// The next line without its end; none at the end of the file or at a DOS
// end-of-file mark.
bool NextLine(std::istream& in, std::string& line) {
  if (!std::getline(in, line)) return false;
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return line.empty() || line[0] != kDosEndOfFile;
}

SusceptibilityStep StepOf(const std::string& line) {
  const Fields f = SplitFields(line, 2, true);
  const std::string_view word = f.word;
  return {StepValue(word.substr(word.size() < 4 ? 0 : word.size() - 4)), f.numbers[0]};
}

}  // namespace

std::filesystem::path SusceptibilityFile(const std::filesystem::path& folder,
                                         const std::string& name) {
  return ResolveName(folder, name + ".qxs");
}

std::vector<SusceptibilityStep> ReadSusceptibility(const std::filesystem::path& file) {
  std::ifstream in = OpenForReading(file);
  std::string line;
  for (int i = 0; i < kHeaderLines; ++i)
    if (!NextLine(in, line)) throw RunTimeError(err::kInputPastEnd);
  std::vector<SusceptibilityStep> steps;
  while (NextLine(in, line)) steps.push_back(StepOf(line));
  RequirePlotCapacity(static_cast<int>(steps.size()), "the susceptibility file");
  return steps;
}

}  // namespace qx::diagrams
