// The reading side of the plot files: HP-GL bytes, from these programs or
// from any other, as the list of commands they hold. Only the grammar is
// known here; what a command draws is the interpreter's business.
//
// The grammar, as HP-GL plotters take it:
//   - a mnemonic of two letters in either case ("pa", "PA");
//   - numbers separated by commas or blanks, a sign also starting a new
//     number ("PA100-200" is 100 and -200), a fraction with or without its
//     0 before the point (".25");
//   - the command ends at ";", at the next letter or at the end of the file;
//   - "LB" (and "BL", "WD") text runs up to the label terminator, ETX
//     (code 3) unless "DT" chose another; "IN" and "DF" bring ETX back;
//   - "DT" and "SM" take the one character right after them;
//   - "PE" (encoded polylines) runs to ";" and is kept unread;
//   - escape sequences of the plotter's interface (ESC . ...) are skipped.
// What fits no command (a stray byte, a sign without digits) is counted and
// skipped, and reading goes on: a garbled file gives what it holds.
#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace qx::hpgl {

// The numbers of a command are kept within this magnitude, so that
// arithmetic on them stays finite; HP-GL's own range is far smaller.
inline constexpr double kLargestNumber = 1073741824.0;  // 2^30

struct Command {
  std::array<char, 2> name{};  // upper case: {'P', 'A'}
  std::vector<double> numbers;
  std::string text;  // the text of LB, BL and WD; DT's and SM's character
  bool Is(std::string_view mnemonic) const {
    return mnemonic.size() == 2 && name[0] == mnemonic[0] && name[1] == mnemonic[1];
  }
  std::string Name() const { return {name[0], name[1]}; }
};

// What did not read cleanly.
struct ReadFaults {
  std::size_t stray_bytes = 0;  // bytes that belong to no command
  // The file ends inside a label or inside a command's numbers: it was
  // most likely cut short.
  bool cut_short = false;
  std::string cut_in;  // the mnemonic it ended in
};

struct CommandList {
  std::vector<Command> commands;
  ReadFaults faults;
};

CommandList ReadCommands(std::string_view bytes);

// The commands one at a time, each given to `take` as soon as it is read
// (the same Command each time, filled anew), and what did not read
// cleanly: a big file read without a list of all its commands.
ReadFaults ReadEachCommand(std::string_view bytes, const std::function<void(const Command&)>& take);

}  // namespace qx::hpgl
