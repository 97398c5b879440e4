// The key decoder on any bytes: every keystroke is one character or an
// extended key, at least one byte goes with each, and the input ends.
#include "platform/console.h"
#include "platform/keydecode.h"
#include "tests/fuzz/check.h"

namespace qx::fuzz {

void CheckInput(const std::uint8_t* data, std::size_t size) {
  std::size_t pos = 0;
  const ByteSource next = [&](bool) { return pos < size ? data[pos++] : -1; };
  int held = -1;
  std::size_t keys = 0;
  for (std::string key = DecodeKey(next, held); !key.empty(); key = DecodeKey(next, held)) {
    Require(key.size() == 1 || keys::IsExtended(key), "a key of more than one character");
    Require(++keys <= size, "more keys than bytes");
  }
  Require(pos == size && held < 0, "input left after the last key");
}

}  // namespace qx::fuzz
