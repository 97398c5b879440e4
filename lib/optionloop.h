// The option loop of a program: its option line, one key (the last choice
// as the default, upper-cased), then the command of that key, until a
// command asks to quit. A run-time error shows the trap's banner and the
// loop resumes at its option line with everything as it was.
#pragma once

#include <string>
#include <string_view>

#include "platform/console.h"
#include "lib/errors.h"
#include "lib/fnmaj.h"
#include "lib/rinput.h"

namespace qx {

enum class AfterCommand { kStay, kQuit };

// `print_line(console)` shows the option line; `command(key)` runs a key
// and says what follows. `choice` is the default key, which the commands
// may change.
template <class PrintLine, class Command>
void RunOptionLoop(Console& console, std::string_view prompt, std::string& choice,
                   PrintLine print_line, Command command) {
  for (;;) {
    try {
      print_line(console);
      std::string key = choice;
      AskKey(console, prompt, key);
      if (command(FNMAJ(key.substr(0, 1))) == AfterCommand::kQuit) return;
    } catch (const RunTimeError& e) {
      ShowError(console, e);
    }
  }
}

}  // namespace qx
