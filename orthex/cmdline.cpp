#include "orthex/cmdline.h"

#include "lib/fnmaj.h"
#include "lib/rinput.h"

namespace orthex {
namespace {

// The value of an option starts two characters after its "/".
std::string ValueAt(const std::string& line, std::size_t slash, std::size_t length) {
  const std::size_t start = slash + 3;
  return start >= line.size() ? std::string() : line.substr(start, length);
}

void ApplyScreenType(const std::string& value, CommandLine& options) {
  const std::string letter = value.substr(0, 1);
  if (letter == "E" || letter == "H" || letter == "C") options.screen_type = letter;
}

void ApplyProtocol(const std::string& value, CommandLine& options) {
  const double v = qx::NumericValue(value);
  if (v >= 1 && v <= 3 && v == static_cast<int>(v))
    options.protocol = static_cast<std::int16_t>(v);
}

void ApplyFileName(const std::string& value, CommandLine& options) {
  const std::string name = value.substr(0, value.find(' '));
  if (name.empty()) return;
  const auto dot = name.find('.');
  options.sample_name = name.substr(0, dot);
  if (dot != std::string::npos) options.suffix = name.substr(dot + 1);
}

}  // namespace

CommandLine ParseCommandLine(const std::string& text) {
  const std::string line = qx::FNMAJ(text);
  CommandLine options;
  for (auto slash = line.find('/'); slash != std::string::npos;
       slash = line.find('/', slash + 1)) {
    if (slash + 1 >= line.size()) break;
    switch (line[slash + 1]) {
      case 'S': ApplyScreenType(ValueAt(line, slash, 1), options); break;
      case 'D': ApplyProtocol(ValueAt(line, slash, 2), options); break;
      case 'F': ApplyFileName(ValueAt(line, slash, std::string::npos), options); break;
      default: break;
    }
  }
  return options;
}

}  // namespace orthex
