// Turns the byte sequences that terminals send for cursor and function keys
// into the PC's extended keys ("\0" + scan code).
#pragma once

#include <functional>
#include <string>

namespace qx {

// next(wait) gives the next input byte, or -1 when there is none: at the end
// of input when wait is true, or after a short time when wait is false (used
// to tell a lone Escape from the start of a sequence).
using ByteSource = std::function<int(bool wait)>;

// One keystroke: a code page 437 character, "\0" + scan code for an extended
// key, or "" at the end of input. UTF-8 sequences become their code page 437
// character, bad UTF-8 becomes "?"; escape sequences the table does not know
// are skipped.
//
// ESC followed by a byte that starts no sequence is the Escape key, and that
// byte belongs to the next keystroke: it is left in `held` (-1: none), which
// the next call takes first.
std::string DecodeKey(const ByteSource& next, int& held);
// For a source read once: a byte read past an Escape is lost.
inline std::string DecodeKey(const ByteSource& next) {
  int held = -1;
  return DecodeKey(next, held);
}

}  // namespace qx
