// The PNG's deflating: whatever the bytes, zlib reads them back as they
// were, and rows of paper pack tightly.
#include "render/deflate.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace qx::render {
namespace {

using Bytes = std::vector<unsigned char>;

// The bytes zlib inflates from the stream; a mark of the failure when it
// cannot.
Bytes Inflated(const std::string& stream, std::size_t size) {
  Bytes out(size + 1);
  uLongf length = static_cast<uLongf>(out.size());
  const int status = uncompress(out.data(), &length, reinterpret_cast<const Bytef*>(stream.data()),
                                static_cast<uLong>(stream.size()));
  if (status != Z_OK) return Bytes{'z', 'l', 'i', 'b', static_cast<unsigned char>(-status)};
  out.resize(length);
  return out;
}

Bytes Repeated(std::size_t length, unsigned char byte) { return Bytes(length, byte); }

Bytes Joined(std::initializer_list<Bytes> parts) {
  Bytes all;
  for (const Bytes& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

// Bytes of a page's kind: paper with a few strokes of shades across.
Bytes Page(std::size_t size) {
  Bytes page(size, 7);
  std::uint32_t seed = 12345;
  for (std::size_t at = 0; at + 8 < size; at += 300 + seed % 1700) {
    seed = seed * 1103515245u + 12345u;
    for (std::size_t k = 0; k < 6; ++k) page[at + k] = static_cast<unsigned char>(seed >> (k * 4));
  }
  return page;
}

// Bytes whose counts fall by half from one value to the next, no two
// alike side by side: a Huffman code of them would be deeper than
// deflate allows.
Bytes Skewed() {
  Bytes bytes;
  for (int value = 1; value < 24; ++value)
    for (std::size_t k = 0; k < (std::size_t{1} << (23 - value) >> 6 | 1); ++k)
      bytes.insert(bytes.end(), {0, static_cast<unsigned char>(value)});
  return bytes;
}

Bytes Noise(std::size_t size) {
  Bytes noise(size);
  std::uint32_t seed = 99;
  for (unsigned char& byte : noise) {
    seed = seed * 1664525u + 1013904223u;
    byte = static_cast<unsigned char>(seed >> 24);
  }
  return noise;
}

TEST(DeflateTest, ZlibReadsBackWhatWasDeflated) {
  const struct {
    const char* what;
    Bytes bytes;
  } cases[] = {
      {"nothing", {}},
      {"one byte", {42}},
      {"two alike", {5, 5}},
      {"a run of three", Repeated(4, 9)},
      {"runs about the longest copy",
       Joined({Repeated(258, 1), Repeated(259, 2), Repeated(260, 3), Repeated(261, 4), Repeated(516, 5), Repeated(517, 6)})},
      {"one byte all along", Repeated(100000, 255)},
      {"every byte once", [] {
         Bytes all;
         for (int b = 0; b < 256; ++b) all.push_back(static_cast<unsigned char>(b));
         return all;
       }()},
      {"counts too skewed for a plain Huffman code", Skewed()},
      {"noise", Noise(70000)},
      {"a page", Page(300000)},
      {"a page big enough to go in parts", Page(3 << 20)},
      {"noise big enough to go in parts", Noise(3 << 20)},
  };
  for (const auto& c : cases) {
    const std::string stream = RunDeflate(c.bytes.data(), c.bytes.size());
    EXPECT_EQ(Inflated(stream, c.bytes.size()), c.bytes) << c.what;
  }
}

TEST(DeflateTest, BytesMadePartByPartGiveTheSameStream) {
  // grains of one byte, of a row that blocks cut nowhere near a part's
  // end, and of more than a part
  Workers workers;
  for (const Bytes& bytes : {Page(300000), Page(3 << 20)})
    for (const std::size_t grain : {std::size_t{1}, std::size_t{1755}, std::size_t{1} << 19}) {
      const ZlibStream stream = RunDeflate(
          bytes.size(), grain,
          [&](std::size_t begin, std::size_t end, unsigned char* out) {
            std::copy(bytes.begin() + static_cast<std::ptrdiff_t>(begin),
                      bytes.begin() + static_cast<std::ptrdiff_t>(end), out);
          },
          workers);
      const std::string joined = stream.Joined();
      EXPECT_EQ(joined, RunDeflate(bytes.data(), bytes.size())) << bytes.size() << " " << grain;
      std::string appended;
      EXPECT_EQ(stream.AppendTo(appended, 0),
                crc32(0, reinterpret_cast<const Bytef*>(joined.data()), static_cast<uInt>(joined.size())))
          << bytes.size() << " " << grain;
    }
}

TEST(DeflateTest, PaperPacksTightly) {
  const Bytes page = Page(3 << 20);
  EXPECT_LT(RunDeflate(page.data(), page.size()).size(), page.size() / 40);
  // noise cannot be packed, and grows by little
  const Bytes noise = Noise(1 << 16);
  EXPECT_LT(RunDeflate(noise.data(), noise.size()).size(), noise.size() + noise.size() / 20);
}

}  // namespace
}  // namespace qx::render
