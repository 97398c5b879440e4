// A scripted user for the unit tests of dialogues, and the error a
// computation reports.
#pragma once

#include <sstream>
#include <string>

#include "lib/runtimeerror.h"
#include "platform/streamconsole.h"

namespace qx::test {

// A console that reads `input` and collects what the dialogue printed.
struct Scripted {
  explicit Scripted(const std::string& input) : in(input) {}
  std::string Output() const { return out.str(); }
  std::istringstream in;
  std::ostringstream out;
  StreamConsole console{in, out};
};

// What `dialogue(console)` shows on a console that reads `answers`, its
// last unended line too. When the answers run out inside the dialogue, the
// screen says "<end of input>" where they did.
template <class Dialogue>
std::string Talk(const std::string& answers, Dialogue&& dialogue) {
  std::istringstream in(answers);
  std::ostringstream out;
  {
    StreamConsole console(in, out);
    try {
      dialogue(console);
    } catch (const EndOfInput&) {
      out << "<end of input>";
    }
  }
  return out.str();
}

// The number of the RunTimeError that `run` throws, or 0 when it throws none.
template <class F>
int ErrorNumberOf(F&& run) {
  try {
    run();
  } catch (const RunTimeError& e) {
    return e.number();
  }
  return 0;
}

}  // namespace qx::test
