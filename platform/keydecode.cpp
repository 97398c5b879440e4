#include "platform/keydecode.h"

#include <algorithm>

#include "platform/console.h"
#include "platform/cp437.h"

namespace qx {
namespace {

// Scan code of the final letter of a CSI or SS3 sequence (A..D, H, F, P..S).
int ScanOfLetter(char c) {
  switch (c) {
    case 'A': return keys::kUp;
    case 'B': return keys::kDown;
    case 'C': return keys::kRight;
    case 'D': return keys::kLeft;
    case 'H': return keys::kHome;
    case 'F': return keys::kEnd;
    case 'P': return 59;
    case 'Q': return 60;
    case 'R': return 61;
    case 'S': return 62;
    default: return -1;
  }
}

// Scan code of "\e[N~".
int ScanOfNumber(int n) {
  switch (n) {
    case 1: case 7: return keys::kHome;
    case 4: case 8: return keys::kEnd;
    case 2: return 82;  // Insert
    case 3: return 83;  // Delete
    case 5: return keys::kPageUp;
    case 6: return keys::kPageDown;
    case 11: case 12: case 13: case 14: case 15: return 59 + (n - 11);
    case 17: case 18: case 19: case 20: case 21: return 64 + (n - 17);
    case 23: return 133;
    case 24: return 134;
    default: return -1;
  }
}

std::string FromScan(int scan) {
  return scan < 0 ? std::string() : keys::Extended(static_cast<unsigned char>(scan));
}

// No key has a number past 24: a longer one is held here, unknown, so that
// the digits of a sequence can never overflow.
constexpr int kLargestNumber = 1000;

// After "\e[": parameters and a final byte.
int DecodeCsi(const ByteSource& next) {
  int c = next(false);
  if (c == '[') {  // the Linux console's F1..F5: "\e[[A".."\e[[E"
    c = next(false);
    return (c >= 'A' && c <= 'E') ? 59 + (c - 'A') : -1;
  }
  int first = 0;
  bool in_first = true;
  while (c >= 0 && ((c >= '0' && c <= '9') || c == ';')) {
    if (c == ';') in_first = false;
    else if (in_first) first = std::min(first * 10 + (c - '0'), kLargestNumber);
    c = next(false);
  }
  if (c == '~') return ScanOfNumber(first);
  return c < 0 ? -1 : ScanOfLetter(static_cast<char>(c));
}

// The character a UTF-8 sequence from `lead` on stands for. A byte that
// does not continue the sequence ends it as bad UTF-8 and is left in
// `held` for the next keystroke.
std::string Utf8Key(const ByteSource& next, int lead, int& held) {
  std::string seq(1, static_cast<char>(lead));
  while (static_cast<int>(seq.size()) < Utf8SequenceLength(static_cast<unsigned char>(lead))) {
    const int b = next(false);
    if (b < 0) break;
    if (!Utf8Continues(seq, static_cast<unsigned char>(b))) {
      held = b;
      break;
    }
    seq += static_cast<char>(b);
  }
  return Utf8ToCp437(seq);
}

}  // namespace

std::string DecodeKey(const ByteSource& next, int& held) {
  for (;;) {
    int c = held;
    held = -1;
    if (c < 0) c = next(true);
    if (c < 0) return "";
    if (c == 27) {
      const int c2 = next(false);
      if (c2 < 0) return std::string(1, keys::kEscape);
      if (c2 != '[' && c2 != 'O') {  // Escape, then another key typed at once
        held = c2;
        return std::string(1, keys::kEscape);
      }
      std::string key;
      if (c2 == '[') key = FromScan(DecodeCsi(next));
      else {
        const int c3 = next(false);
        key = c3 < 0 ? std::string() : FromScan(ScanOfLetter(static_cast<char>(c3)));
      }
      if (!key.empty()) return key;
      continue;  // a sequence we do not know: not a key
    }
    return Utf8Key(next, c, held);
  }
}

}  // namespace qx
