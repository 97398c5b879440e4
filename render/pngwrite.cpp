#include "render/pngwrite.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <vector>

#include "render/deflate.h"
#include "render/palette.h"
#include "render/parallel.h"

namespace qx::render {
namespace {

// Pictures of fewer bytes are deflated on one thread.
constexpr std::size_t kFewBytes = 1 << 20;

// The rows of a picture as PNG wants them before deflating, each after
// its filter byte (0, none), `per_pixel` bytes a pixel. The tile rows are
// made in bands at once on a big picture; `band(first, last, out)` makes
// the tile rows from `first` to `last`, the first of them at `out`.
template <typename Band>
std::vector<unsigned char> Rows(const TiledPicture& picture, int per_pixel, const Band& band) {
  const std::size_t row_bytes = static_cast<std::size_t>(per_pixel * picture.width + 1);
  std::vector<unsigned char> rows(row_bytes * static_cast<std::size_t>(picture.height));
  const unsigned bands = ThreadsFor(rows.size(), kFewBytes);
  auto first = [&](unsigned k) { return picture.tiles_down * static_cast<int>(k) / static_cast<int>(bands); };
  OnThreads(bands, [&](unsigned k) {
    band(first(k), first(k + 1), rows.data() + static_cast<std::size_t>(first(k) * kTile) * row_bytes);
  });
  return rows;
}

// How many of a tile's columns and rows are in the picture.
int ColumnsOf(const TiledPicture& picture, int tx) { return std::min(kTile, picture.width - tx * kTile); }
int RowsOf(const TiledPicture& picture, int ty) { return std::min(kTile, picture.height - ty * kTile); }

// The picture's colours, the tiles' own in the order of the tiles, and
// each tile's indices renumbered as the picture's; nothing when they do
// not fit one palette. The order is the picture's own, however many
// threads drew it.
struct Indexed {
  Palette palette;
  std::vector<std::array<std::uint8_t, Palette::kMost>> renumbered;  // of each tile
  std::uint8_t paper = 0;  // the blank tiles' index
};

bool IndexTiles(const TiledPicture& picture, Indexed& indexed) {
  indexed.renumbered.resize(picture.tiles.size());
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
    }
  }
  return true;
}

std::vector<unsigned char> IndexedRows(const TiledPicture& picture, const Indexed& indexed) {
  return Rows(picture, 1, [&](int first, int last, unsigned char* out) {
    for (int ty = first; ty < last; ++ty)
      for (int y = 0; y < RowsOf(picture, ty); ++y) {
        *out++ = 0;
        for (int tx = 0; tx < picture.tiles_across; ++tx) {
          const Tile& tile = picture.TileAt(tx, ty);
          const int columns = ColumnsOf(picture, tx);
          if (tile.Blank()) {
            std::memset(out, indexed.paper, static_cast<std::size_t>(columns));
          } else {
            const auto& numbers = indexed.renumbered[static_cast<std::size_t>(ty * picture.tiles_across + tx)];
            const std::uint8_t* in = &tile.indices[static_cast<std::size_t>(y * kTile)];
            for (int x = 0; x < columns; ++x) out[x] = numbers[in[x]];
          }
          out += columns;
        }
      }
  });
}

std::vector<unsigned char> RgbRows(const TiledPicture& picture) {
  return Rows(picture, 3, [&](int first, int last, unsigned char* out) {
    for (int ty = first; ty < last; ++ty)
      for (int y = 0; y < RowsOf(picture, ty); ++y) {
        *out++ = 0;
        for (int tx = 0; tx < picture.tiles_across; ++tx) {
          const Tile& tile = picture.TileAt(tx, ty);
          for (int x = 0; x < ColumnsOf(picture, tx); ++x) {
            const std::uint32_t rgb = tile.At(x, y);
            *out++ = static_cast<unsigned char>(rgb >> 16);
            *out++ = static_cast<unsigned char>(rgb >> 8);
            *out++ = static_cast<unsigned char>(rgb);
          }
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

std::string PngOf(const TiledPicture& picture) {
  Indexed indexed;
  const bool fits = IndexTiles(picture, indexed);
  const std::vector<unsigned char> rows = fits ? IndexedRows(picture, indexed) : RgbRows(picture);
  const std::string pixels = RunDeflate(rows.data(), rows.size());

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
