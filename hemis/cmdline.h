// The command line of hemis: /D:datatype /F:filename.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace hemis {

struct CommandLine {
  std::optional<std::int16_t> protocol;  // -19 to 19
  std::optional<std::string> data_file;
  std::optional<std::string> suffix;
};

// Options in any order and case. The protocol is the number after "/D:"
// up to the next blank; one that is not a protocol is ignored, so that the
// menu asks for it. A file name without "." is the whole data file name,
// read with the current suffix.
CommandLine ParseCommandLine(const std::string& text);

}  // namespace hemis
