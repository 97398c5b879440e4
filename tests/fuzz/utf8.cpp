// The UTF-8 decoders on any bytes: a sequence decoded is the one UTF-8 form
// of its character (no overlong form, no surrogate, nothing past U+10FFFF);
// the code page 437 text has a byte for each character or piece of bad
// UTF-8, and comes back from its own UTF-8 unchanged.
#include "platform/cp437.h"
#include "tests/fuzz/check.h"

namespace qx::fuzz {
namespace {

// The shortest UTF-8 of a code point.
std::string Encoded(char32_t cp) {
  if (cp < 0x80) return std::string(1, static_cast<char>(cp));
  const std::size_t n = cp < 0x800 ? 2 : cp < 0x10000 ? 3 : 4;
  std::string out(n, '\0');
  for (std::size_t i = n - 1; i > 0; --i, cp >>= 6) out[i] = static_cast<char>(0x80 | (cp & 0x3F));
  out[0] = static_cast<char>((0xFF00 >> n) | cp);  // n leading ones
  return out;
}

}  // namespace

void CheckInput(const std::uint8_t* data, std::size_t size) {
  const std::string text = Text(data, size);
  std::size_t characters = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto lead = static_cast<unsigned char>(text[i]);
    if ((lead & 0xC0) != 0x80) ++characters;
    for (std::size_t n = 1; n <= 4 && i + n <= text.size(); ++n) {
      const auto cp = DecodeUtf8(std::string_view(text).substr(i, n));
      if (!cp) continue;
      Require(*cp <= 0x10FFFF && (*cp < 0xD800 || *cp > 0xDFFF), "a code point outside Unicode");
      Require(Encoded(*cp) == text.substr(i, n), "a character decoded from another form");
    }
  }
  const std::string page = Utf8ToCp437(text);
  Require(page.size() >= characters && page.size() <= text.size(),
          "a byte for other than each character");
  Require(Utf8ToCp437(Cp437ToUtf8(page)) == page, "code page text that comes back otherwise");
}

}  // namespace qx::fuzz
