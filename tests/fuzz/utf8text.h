// What the consoles send to a terminal or a pipe: well-formed UTF-8 whose
// only control byte is the line feed.
#pragma once

#include <string_view>

#include "platform/cp437.h"
#include "tests/fuzz/check.h"

namespace qx::fuzz {

inline void RequireScreenText(std::string_view shown) {
  for (std::size_t i = 0; i < shown.size();) {
    const auto lead = static_cast<unsigned char>(shown[i]);
    const auto n = static_cast<std::size_t>(Utf8SequenceLength(lead));
    Require(n > 0 && DecodeUtf8(shown.substr(i, n)).has_value(), "bad UTF-8 shown");
    Require(n > 1 || lead == '\n' || !IsControlByte(shown[i]), "a control byte shown");
    i += n;
  }
}

}  // namespace qx::fuzz
