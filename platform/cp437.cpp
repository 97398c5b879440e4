// Code page 437, the character set of the PC screen and of the data files.
#include "platform/cp437.h"

#include <array>
#include <cstdint>

namespace qx {
namespace {

// The PC showed the bytes 1 to 31 and 127 as these pictures, not as
// controls: the screens print them as text (the direction-file listing's
// heading holds 127, a house).
constexpr std::array<char16_t, 32> kLow = {
    0x0000, 0x263A, 0x263B, 0x2665, 0x2666, 0x2663, 0x2660, 0x2022,
    0x25D8, 0x25CB, 0x25D9, 0x2642, 0x2640, 0x266A, 0x266B, 0x263C,
    0x25BA, 0x25C4, 0x2195, 0x203C, 0x00B6, 0x00A7, 0x25AC, 0x21A8,
    0x2191, 0x2193, 0x2192, 0x2190, 0x221F, 0x2194, 0x25B2, 0x25BC,
};
constexpr char16_t kHouse = 0x2302;  // byte 127

// Unicode code points of the bytes 128 to 255.
constexpr std::array<char16_t, 128> kHigh = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7,
    0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5,
    0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,
    0x00FF, 0x00D6, 0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192,
    0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA,
    0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556,
    0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510,
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567,
    0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B,
    0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,
    0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4,
    0x03A6, 0x0398, 0x03A9, 0x03B4, 0x221E, 0x03C6, 0x03B5, 0x2229,
    0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248,
    0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0,
};

void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

}  // namespace

char32_t Cp437ToUnicode(unsigned char c) {
  if (c < 32) return kLow[c];
  if (c == 127) return kHouse;
  return c < 128 ? c : kHigh[c - 128];
}

int UnicodeToCp437(char32_t cp) {
  if (cp < 128) return static_cast<int>(cp);
  if (cp == kHouse) return 127;
  for (int i = 1; i < 32; ++i)
    if (kLow[i] == cp) return i;
  for (int i = 0; i < 128; ++i)
    if (kHigh[i] == cp) return 128 + i;
  return -1;
}

std::string Cp437ToUtf8(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (unsigned char c : text) AppendUtf8(out, Cp437ToUnicode(c));
  return out;
}

int Utf8SequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  if (lead < 0xC2) return 0;
  if (lead < 0xE0) return 2;
  if (lead < 0xF0) return 3;
  return lead < 0xF5 ? 4 : 0;
}

bool Utf8Continues(std::string_view prefix, unsigned char next) {
  if (prefix.empty()) return false;
  const auto lead = static_cast<unsigned char>(prefix[0]);
  if (static_cast<int>(prefix.size()) >= Utf8SequenceLength(lead)) return false;
  unsigned char low = 0x80, high = 0xBF;
  if (prefix.size() == 1) {
    if (lead == 0xE0) low = 0xA0;       // overlong below U+0800
    else if (lead == 0xED) high = 0x9F;  // the surrogates
    else if (lead == 0xF0) low = 0x90;   // overlong below U+10000
    else if (lead == 0xF4) high = 0x8F;  // past U+10FFFF
  }
  return next >= low && next <= high;
}

std::optional<char32_t> DecodeUtf8(std::string_view seq) {
  if (seq.empty()) return std::nullopt;
  const auto lead = static_cast<unsigned char>(seq[0]);
  const int n = Utf8SequenceLength(lead);
  if (n == 0 || static_cast<int>(seq.size()) != n) return std::nullopt;
  char32_t cp = n == 1 ? lead : lead & (0x7F >> n);
  for (std::size_t i = 1; i < seq.size(); ++i) {
    const auto c = static_cast<unsigned char>(seq[i]);
    if (!Utf8Continues(seq.substr(0, i), c)) return std::nullopt;
    cp = (cp << 6) | (c & 0x3F);
  }
  return cp;
}

std::string Utf8ToCp437(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    // The lead byte and what continues it: one character, or one piece of
    // bad UTF-8.
    std::size_t end = i + 1;
    while (end < text.size() &&
           Utf8Continues(text.substr(i, end - i), static_cast<unsigned char>(text[end])))
      ++end;
    const auto cp = DecodeUtf8(text.substr(i, end - i));
    const int c = cp ? UnicodeToCp437(*cp) : -1;
    out += c < 0 ? kReplacement : static_cast<char>(c);
    i = end;
  }
  return out;
}

}  // namespace qx
