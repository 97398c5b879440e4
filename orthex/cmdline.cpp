#include "orthex/cmdline.h"

#include "lib/cmdline.h"
#include "lib/rinput.h"

namespace orthex {
namespace {

void ApplyScreenType(const std::string& value, CommandLine& options) {
  const std::string letter = value.substr(0, 1);
  if (letter == "E" || letter == "H" || letter == "C") options.screen_type = letter;
}

void ApplyProtocol(const std::string& value, CommandLine& options) {
  const double v = qx::NumericValue(value.substr(0, 2));
  if (v >= 1 && v <= 3 && v == static_cast<int>(v))
    options.protocol = static_cast<std::int16_t>(v);
}

void ApplyFileName(const std::string& value, CommandLine& options) {
  const auto file = qx::FileNameOption(value);
  if (!file) return;
  options.sample_name = file->name;
  if (file->suffix) options.suffix = file->suffix;
}

}  // namespace

CommandLine ParseCommandLine(const std::string& text) {
  CommandLine options;
  for (const qx::CommandOption& option : qx::CommandOptions(text)) {
    switch (option.letter) {
      case 'S': ApplyScreenType(option.value, options); break;
      case 'D': ApplyProtocol(option.value, options); break;
      case 'F': ApplyFileName(option.value, options); break;
      default: break;
    }
  }
  return options;
}

}  // namespace orthex
