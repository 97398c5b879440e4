// The command line of orthex: /S:screentype /D:datatype /F:filename.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace orthex {

struct CommandLine {
  std::optional<std::string> screen_type;    // "E", "H" or "C"
  std::optional<std::int16_t> protocol;      // 1 to 3
  std::optional<std::string> sample_name;
  std::optional<std::string> suffix;
};

// Options in any order and case; a value that is not accepted is ignored, so
// that the question it would have answered is asked. A file name without "."
// is taken whole as the sample name, the suffix staying as it was.
CommandLine ParseCommandLine(const std::string& text);

}  // namespace orthex
