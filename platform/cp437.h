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
// Characters without a code page 437 form become "?", and so does each
// piece that is not UTF-8 (a stray byte, a sequence cut short, an overlong
// form, a surrogate, a value past U+10FFFF); ASCII controls stay what they
// are (a typed Tab is a Tab).
std::string Utf8ToCp437(std::string_view text);

// The character every piece of bad UTF-8 becomes.
inline constexpr char kReplacement = '?';

// Length of the UTF-8 sequence a lead byte starts: 1 for ASCII, 2 to 4, or
// 0 for a byte that starts none (a continuation byte, C0, C1, F5 to FF).
int Utf8SequenceLength(unsigned char lead);
// Whether `next` can follow `prefix` (a lead byte and the continuation
// bytes after it so far) in a well-formed sequence. The second byte is
// held to the range that keeps out overlong forms, surrogates and values
// past U+10FFFF.
bool Utf8Continues(std::string_view prefix, unsigned char next);
// The code point of one whole, well-formed sequence; nothing otherwise.
std::optional<char32_t> DecodeUtf8(std::string_view seq);

// The bytes 0 to 31 and 127: control keys when typed, pictures when shown.
inline bool IsControlByte(char c) {
  const auto u = static_cast<unsigned char>(c);
  return u < 32 || u == 127;
}

}  // namespace qx
