#include "lib/cmdline.h"

#include "lib/fnmaj.h"

namespace qx {

std::string JoinArguments(const std::vector<std::string>& args) {
  std::string line;
  for (const std::string& a : args) line += (line.empty() ? "" : " ") + a;
  return line;
}

std::vector<CommandOption> CommandOptions(const std::string& text) {
  const std::string line = FNMAJ(text);
  std::vector<CommandOption> options;
  for (auto slash = line.find('/'); slash != std::string::npos;
       slash = line.find('/', slash + 1)) {
    if (slash + 1 >= line.size()) break;
    const std::size_t start = slash + 3;  // past the letter and its ":"
    options.push_back({line[slash + 1], start >= line.size() ? "" : line.substr(start)});
  }
  return options;
}

std::optional<FileOption> FileNameOption(const std::string& value) {
  const std::string name = value.substr(0, value.find(' '));
  if (name.empty()) return std::nullopt;
  const auto dot = name.find('.');
  FileOption file{name.substr(0, dot), std::nullopt};
  if (dot != std::string::npos) file.suffix = name.substr(dot + 1);
  return file;
}

}  // namespace qx
