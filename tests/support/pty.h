// A pseudo-terminal of the test's own. The program's side is a terminal in
// raw mode (no line editing, no output processing), so that both sides see
// the bytes as they are: what the test types on the user's side is what the
// program reads, and what the program writes is read back there.
#pragma once

#include <string>

namespace qx::test {

class PseudoTerminal {
 public:
  PseudoTerminal();  // throws std::runtime_error when none can be opened
  ~PseudoTerminal();
  PseudoTerminal(const PseudoTerminal&) = delete;
  PseudoTerminal& operator=(const PseudoTerminal&) = delete;

  // The program's side, while the test holds it.
  int terminal() const { return terminal_; }
  // The user's side, where the test types and reads.
  int user() const { return user_; }

  void Type(const std::string& keys);
  // What the program's side has written, until 100 ms pass without more.
  std::string Written();
  // Lets go of the program's side: once the program has closed it too, the
  // user's side reads the end.
  void LetGoOfTerminal();
  // Closes the user's side, as when a terminal window is closed.
  void HangUp();

 private:
  int user_ = -1;
  int terminal_ = -1;
};

}  // namespace qx::test
