#include "render/pngwrite.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <vector>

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
// part of it made where it is deflated.
template <typename Row>
std::string DeflatedRows(Workers& workers, const TiledPicture& picture, int per_pixel, const Row& row) {
  const auto row_bytes = static_cast<std::size_t>(per_pixel * picture.width + 1);
  return RunDeflate(row_bytes * static_cast<std::size_t>(picture.height),
                    [&](std::size_t begin, std::size_t end, unsigned char* out) {
                      RowBytes(row_bytes, row, begin, end, out);
                    },
                    workers);
}

std::string IndexedPixels(const TiledPicture& picture, const Indexed& indexed, Workers& workers) {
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
        const auto& numbers = indexed.renumbered[t];
        for (std::size_t x = 0; x < columns; ++x) out[x] = numbers[in[x]];
      }
      out += columns;
    }
  });
}

std::string RgbPixels(const TiledPicture& picture, Workers& workers) {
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

void Chunk(std::string& out, const char* type, const std::string& data) {
  Put32(out, static_cast<std::uint32_t>(data.size()));
  const std::size_t start = out.size();
  out.append(type, 4);
  out += data;
  const auto* bytes = reinterpret_cast<const Bytef*>(out.data() + start);
  Put32(out, static_cast<std::uint32_t>(crc32(0, bytes, static_cast<uInt>(out.size() - start))));
}

}  // namespace

std::string PngOf(const TiledPicture& picture, Workers& workers) {
  Indexed indexed;
  const bool fits = IndexTiles(picture, indexed);
  const std::string pixels = fits ? IndexedPixels(picture, indexed, workers) : RgbPixels(picture, workers);

  std::string header;
  Put32(header, static_cast<std::uint32_t>(picture.width));
  Put32(header, static_cast<std::uint32_t>(picture.height));
  header += {8, static_cast<char>(fits ? 3 : 2), 0, 0, 0};  // depth, colour type, ...
  std::string png = "\x89PNG\r\n\x1a\n";
  Chunk(png, "IHDR", header);
  if (fits) {
    std::string colours;
    for (const std::uint32_t rgb : indexed.palette.colours())
      colours += {static_cast<char>(rgb >> 16), static_cast<char>(rgb >> 8), static_cast<char>(rgb)};
    Chunk(png, "PLTE", colours);
  }
  Chunk(png, "IDAT", pixels);
  Chunk(png, "IEND", "");
  return png;
}

}  // namespace qx::render
