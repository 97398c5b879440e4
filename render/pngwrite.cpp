#include "render/pngwrite.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <vector>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

#include "render/deflate.h"
#include "render/palette.h"

namespace qx::render {
namespace {

// How many of a tile's columns are in the picture.
int ColumnsOf(const TiledPicture& picture, int tx) { return std::min(kTile, picture.width - tx * kTile); }

// The picture's colours, the tiles' own in the order of the tiles, and
// each tile's indices renumbered as the picture's; nothing when they do
// not fit one palette. The order is the picture's own, however many
// threads drew it.
struct Indexed {
  Palette palette;
  std::vector<std::array<std::uint8_t, Palette::kMost>> renumbered;  // of each tile
  std::vector<bool> same;  // of each tile: its own numbers are the picture's
  std::uint8_t paper = 0;  // the blank tiles' index
};

bool IndexTiles(const TiledPicture& picture, Indexed& indexed) {
  indexed.renumbered.resize(picture.tiles.size());
  indexed.same.assign(picture.tiles.size(), true);
  for (std::size_t t = 0; t < picture.tiles.size(); ++t) {
    const Tile& tile = picture.tiles[t];
    if (!tile.pixels.empty()) return false;
    if (tile.Blank()) {
      const int paper = indexed.palette.IndexOf(kPaper);
      if (paper < 0) return false;
      indexed.paper = static_cast<std::uint8_t>(paper);
    }
    for (std::size_t i = 0; i < tile.colours.size(); ++i) {
      const int index = indexed.palette.IndexOf(tile.colours[i]);
      if (index < 0) return false;
      indexed.renumbered[t][i] = static_cast<std::uint8_t>(index);
      if (index != static_cast<int>(i)) indexed.same[t] = false;
    }
  }
  return true;
}

// A tile's row of `columns` indices in its own numbers as the picture's:
// numbers[i] of each index i. How many colours the tile has (how many
// numbers count) matters only to the faster way below.
void RenumberPlain(const std::uint8_t* in, std::size_t columns, const std::uint8_t* numbers, std::size_t,
                   std::uint8_t* out) {
  for (std::size_t x = 0; x < columns; ++x) out[x] = numbers[in[x]];
}

#if defined(__x86_64__)
// The same 32 indices at once with AVX2: each sixteen of the numbers is a
// table that one instruction looks up (in both halves of the register),
// and each index takes its look-up in the table of its high four bits.
[[gnu::target("avx2")]] void RenumberShuffled(const std::uint8_t* in, std::size_t columns, const std::uint8_t* numbers,
                                              std::size_t colours, std::uint8_t* out) {
  const std::size_t tables = (colours + 15) / 16;
  const __m256i low = _mm256_set1_epi8(0x0f);
  std::size_t x = 0;
  for (; x + 32 <= columns; x += 32) {
    const __m256i index = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(in + x));
    const __m256i row = _mm256_and_si256(index, low), table = _mm256_and_si256(_mm256_srli_epi16(index, 4), low);
    __m256i number = _mm256_setzero_si256();
    for (std::size_t t = 0; t < tables; ++t) {
      const __m256i numbers16 =
          _mm256_broadcastsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i*>(numbers + 16 * t)));
      const __m256i mine = _mm256_cmpeq_epi8(table, _mm256_set1_epi8(static_cast<char>(t)));
      number = _mm256_or_si256(number, _mm256_and_si256(mine, _mm256_shuffle_epi8(numbers16, row)));
    }
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + x), number);
  }
  RenumberPlain(in + x, columns - x, numbers, colours, out + x);
}
#endif

using Renumber = void (*)(const std::uint8_t*, std::size_t, const std::uint8_t*, std::size_t, std::uint8_t*);

// The fastest renumbering the processor has.
Renumber FastestRenumber() {
#if defined(__x86_64__)
  if (__builtin_cpu_supports("avx2")) return RenumberShuffled;
#endif
  return RenumberPlain;
}

// The picture's rows as PNG wants them before deflating, each after its
// filter byte (0, none): `row(y, out)` writes row y at out. The bytes
// from `begin` to `end` of them are written at `out`, a row cut at either
// end made whole aside first.
template <typename Row>
void RowBytes(std::size_t row_bytes, const Row& row, std::size_t begin, std::size_t end, unsigned char* out) {
  std::vector<unsigned char> aside;
  for (std::size_t at = begin; at < end;) {
    const std::size_t offset = at % row_bytes, n = std::min(row_bytes - offset, end - at);
    const int y = static_cast<int>(at / row_bytes);
    if (n == row_bytes) {
      row(y, out);
    } else {
      aside.resize(row_bytes);
      row(y, aside.data());
      std::memcpy(out, aside.data() + offset, n);
    }
    out += n;
    at += n;
  }
}

// The zlib stream of the picture's rows, `per_pixel` bytes a pixel, each
// block of rows made where it is deflated.
template <typename Row>
ZlibStream DeflatedRows(Workers& workers, const TiledPicture& picture, int per_pixel, const Row& row) {
  const auto row_bytes = static_cast<std::size_t>(per_pixel * picture.width + 1);
  return RunDeflate(
      row_bytes * static_cast<std::size_t>(picture.height), row_bytes,
      [&](std::size_t begin, std::size_t end, unsigned char* out) { RowBytes(row_bytes, row, begin, end, out); },
      workers);
}

ZlibStream IndexedPixels(const TiledPicture& picture, const Indexed& indexed, Workers& workers) {
  const Renumber renumber = FastestRenumber();
  return DeflatedRows(workers, picture, 1, [&](int y, unsigned char* out) {
    const int ty = y / kTile, in_tile = y % kTile;
    *out++ = 0;
    for (int tx = 0; tx < picture.tiles_across; ++tx) {
      const Tile& tile = picture.TileAt(tx, ty);
      const std::size_t t = static_cast<std::size_t>(ty * picture.tiles_across + tx);
      const auto columns = static_cast<std::size_t>(ColumnsOf(picture, tx));
      const std::uint8_t* in = tile.Blank() ? nullptr : &tile.indices[static_cast<std::size_t>(in_tile * kTile)];
      if (in == nullptr) {
        std::memset(out, indexed.paper, columns);
      } else if (indexed.same[t]) {
        std::memcpy(out, in, columns);
      } else {
        renumber(in, columns, indexed.renumbered[t].data(), tile.colours.size(), out);
      }
      out += columns;
    }
  });
}

ZlibStream RgbPixels(const TiledPicture& picture, Workers& workers) {
  return DeflatedRows(workers, picture, 3, [&](int y, unsigned char* out) {
    const int ty = y / kTile, in_tile = y % kTile;
    *out++ = 0;
    for (int tx = 0; tx < picture.tiles_across; ++tx) {
      const Tile& tile = picture.TileAt(tx, ty);
      for (int x = 0; x < ColumnsOf(picture, tx); ++x) {
        const std::uint32_t rgb = tile.At(x, in_tile);
        *out++ = static_cast<unsigned char>(rgb >> 16);
        *out++ = static_cast<unsigned char>(rgb >> 8);
        *out++ = static_cast<unsigned char>(rgb);
      }
    }
  });
}

void Put32(std::string& out, std::uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<char>((v >> shift) & 0xff));
}

std::uint32_t Crc32(const char* bytes, std::size_t size) {
  return static_cast<std::uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(bytes), static_cast<uInt>(size)));
}

void Chunk(std::string& out, const char* type, const std::string& data) {
  Put32(out, static_cast<std::uint32_t>(data.size()));
  const std::size_t start = out.size();
  out.append(type, 4);
  out += data;
  Put32(out, Crc32(out.data() + start, out.size() - start));
}

// The pixels' chunk, its stream copied once and its check made of the
// pieces' own.
void PixelsChunk(std::string& out, const ZlibStream& pixels) {
  Put32(out, static_cast<std::uint32_t>(pixels.size()));
  out.append("IDAT", 4);
  Put32(out, pixels.AppendTo(out, Crc32("IDAT", 4)));
}

}  // namespace

std::string PngOf(const TiledPicture& picture, Workers& workers) {
  Indexed indexed;
  const bool fits = IndexTiles(picture, indexed);
  const ZlibStream pixels = fits ? IndexedPixels(picture, indexed, workers) : RgbPixels(picture, workers);

  std::string header;
  Put32(header, static_cast<std::uint32_t>(picture.width));
  Put32(header, static_cast<std::uint32_t>(picture.height));
  header += {8, static_cast<char>(fits ? 3 : 2), 0, 0, 0};  // depth, colour type, ...
  std::string png = "\x89PNG\r\n\x1a\n";
  png.reserve(pixels.size() + 3 * Palette::kMost + 1024);  // and the chunks' headers
  Chunk(png, "IHDR", header);
  if (fits) {
    std::string colours;
    for (const std::uint32_t rgb : indexed.palette.colours())
      colours += {static_cast<char>(rgb >> 16), static_cast<char>(rgb >> 8), static_cast<char>(rgb)};
    Chunk(png, "PLTE", colours);
  }
  PixelsChunk(png, pixels);
  Chunk(png, "IEND", "");
  return png;
}

}  // namespace qx::render
