// The console of pipes and files on any input: the first byte says, bit by
// bit, whether the program reads a line or a key. No line holds a control
// byte, a key is one character or an extended key, and what is echoed is
// text, never a control byte.
#include <sstream>

#include "platform/streamconsole.h"
#include "tests/fuzz/check.h"
#include "tests/fuzz/utf8text.h"

namespace qx::fuzz {

void CheckInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return;
  const unsigned reads = data[0];
  std::istringstream in(Text(data + 1, size - 1));
  std::ostringstream shown;
  {
    StreamConsole console(in, shown);
    try {
      for (unsigned n = 0;; ++n) {
        if (reads >> (n % 8) & 1) {
          for (char c : console.ReadLine()) Require(!IsControlByte(c), "a control byte in a line");
        } else {
          const std::string key = console.ReadKey();
          Require(key.size() == 1 || keys::IsExtended(key), "a key of more than one character");
        }
      }
    } catch (const EndOfInput&) {
    }
  }
  RequireScreenText(shown.str());
}

}  // namespace qx::fuzz
