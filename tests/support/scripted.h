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
