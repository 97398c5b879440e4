// Code page 437 <-> Unicode (UTF-8).
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace qx {

// The character the PC showed for a byte: the bytes 1 to 31 and 127 are
// pictures (smiling face, arrows, house), never controls; 0 stays 0.
char32_t Cp437ToUnicode(unsigned char c);
// The code page 437 byte of a code point, or -1 when it has none.
int UnicodeToCp437(char32_t cp);

std::string Cp437ToUtf8(std::string_view text);
// Characters without a code page 437 form become "?"; bytes that are not
// UTF-8 are taken as code page 437 already, and ASCII controls stay what
// they are (a typed Tab is a Tab).
std::string Utf8ToCp437(std::string_view text);

// Length of the UTF-8 sequence a lead byte starts (0 for a bad lead byte).
int Utf8SequenceLength(unsigned char lead);
std::optional<char32_t> DecodeUtf8(std::string_view seq);

}  // namespace qx
