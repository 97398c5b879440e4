// The command line of the programs: "/X:value" options in any order and
// case, as the PC handed a program its one line of text.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace qx {

// The arguments joined by blanks: the command line as one text.
std::string JoinArguments(const std::vector<std::string>& args);

// One option: its letter and everything after the character that follows
// it (the ":"), to the end of the line, upper-cased. Each program cuts the
// value to what it takes.
struct CommandOption {
  char letter;
  std::string value;
};
std::vector<CommandOption> CommandOptions(const std::string& line);

// A "/F:" value: the name up to the first blank, split at its "." into
// name and suffix. A name without "." is the whole name and leaves the
// suffix unset (the program keeps its own); an empty value is no name.
struct FileOption {
  std::string name;
  std::optional<std::string> suffix;
};
std::optional<FileOption> FileNameOption(const std::string& value);

}  // namespace qx
