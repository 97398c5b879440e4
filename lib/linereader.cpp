#include "lib/linereader.h"

#include "lib/runtimeerror.h"

namespace qx {
namespace {
constexpr char kDosEndOfFile = '\x1a';
}  // namespace

bool LineReader::Next(std::string& line) {
  if (ended_ || !std::getline(in_, line)) return ended_ = true, false;
  ++number_;
  if (!line.empty() && line.back() == '\r') line.pop_back();
  if (!line.empty() && line[0] == kDosEndOfFile) return ended_ = true, false;
  return true;
}

bool LineReader::NextData(std::string& line) {
  while (Next(line))
    if (line.find_first_not_of(' ') != std::string::npos) return true;
  return false;
}

std::string LineReader::Required() {
  std::string line;
  if (!Next(line)) throw RunTimeError(err::kInputPastEnd);
  return line;
}

void LineReader::Skip(int lines) {
  for (int i = 0; i < lines; ++i) Required();
}

}  // namespace qx
