#include "hemis/cmdline.h"

#include "lib/cmdline.h"
#include "lib/rinput.h"
#include "hemis/protocols.h"

namespace hemis {
namespace {

void ApplyProtocol(const std::string& value, CommandLine& options) {
  const std::string number = value.substr(0, value.find(' '));
  if (!qx::IsNumber(number)) return;
  const double v = qx::NumericValue(number);
  if (v >= -kMaxProtocol && v <= kMaxProtocol && v == static_cast<int>(v))
    options.protocol = static_cast<std::int16_t>(v);
}

void ApplyFileName(const std::string& value, CommandLine& options) {
  const auto file = qx::FileNameOption(value);
  if (!file) return;
  options.data_file = file->name;
  if (file->suffix) options.suffix = file->suffix;
}

}  // namespace

CommandLine ParseCommandLine(const std::string& text) {
  CommandLine options;
  for (const qx::CommandOption& option : qx::CommandOptions(text)) {
    if (option.letter == 'D') ApplyProtocol(option.value, options);
    else if (option.letter == 'F') ApplyFileName(option.value, options);
  }
  return options;
}

}  // namespace hemis
