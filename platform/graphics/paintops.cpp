#include "platform/graphics/paintops.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace qx {
namespace {

// Per byte of a glyph row: 0xFF in the memory place of each set bit's
// pixel, leftmost pixel first.
constexpr std::array<std::uint64_t, 256> kRowMasks = [] {
  std::array<std::uint64_t, 256> m{};
  for (unsigned b = 0; b < 256; ++b)
    for (unsigned i = 0; i < 8; ++i)
      if (b & (0x80u >> i)) {
        const unsigned byte = std::endian::native == std::endian::little ? i : 7 - i;
        m[b] |= std::uint64_t{0xFF} << (8 * byte);
      }
  return m;
}();

bool Contains(const PixelGrid& g, long x, long y) {
  return x >= 0 && y >= 0 && x < g.width && y < g.height;
}

std::uint8_t* At(const PixelGrid& g, long x, long y) {
  return g.data + static_cast<std::size_t>(y) * static_cast<std::size_t>(g.width) +
         static_cast<std::size_t>(x);
}

void Plot(const PixelGrid& g, long x, long y, std::uint8_t colour) {
  if (Contains(g, x, y)) *At(g, x, y) = colour;
}

void Draw(const paint::Fill& op, const PixelGrid& g) {
  std::memset(g.data, op.colour, static_cast<std::size_t>(g.width) * static_cast<std::size_t>(g.height));
}

void Draw(const paint::Rect& op, const PixelGrid& g) {
  const int x1 = std::max(std::min(op.x1, op.x2), 0), x2 = std::min(std::max(op.x1, op.x2), g.width - 1);
  const int y1 = std::max(std::min(op.y1, op.y2), 0), y2 = std::min(std::max(op.y1, op.y2), g.height - 1);
  if (x1 > x2 || y1 > y2) return;
  for (int y = y1; y <= y2; ++y) std::memset(At(g, x1, y), op.colour, static_cast<std::size_t>(x2 - x1 + 1));
}

void Draw(const paint::Pixel& op, const PixelGrid& g) { Plot(g, op.x, op.y, op.colour); }

// Bresenham's line, one pixel per step along the longer side.
void Draw(const paint::Segment& op, const PixelGrid& g) {
  long x1 = op.x1, y1 = op.y1;
  const long x2 = op.x2, y2 = op.y2;
  const long dx = std::labs(x2 - x1);
  const long dy = -std::labs(y2 - y1);
  const long sx = x1 < x2 ? 1 : -1;
  const long sy = y1 < y2 ? 1 : -1;
  long err = dx + dy;
  for (unsigned bit = op.first_bit;; ++bit) {
    if (op.style & (0x8000u >> (bit & 15u))) Plot(g, x1, y1, op.colour);
    if (x1 == x2 && y1 == y2) return;
    const long e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      x1 += sx;
    }
    if (e2 <= dx) {
      err += dx;
      y1 += sy;
    }
  }
}

// One pass along the columns and one along the rows, so that the outline
// has no gaps where it is steep or flat.
void Draw(const paint::Ellipse& op, const PixelGrid& g) {
  const double rx = op.rx, ry = op.ry;
  const double cx = op.cx, cy = op.cy;
  const auto half = [](double radius, double other, double d) {
    return std::nearbyint(radius * std::sqrt(std::max(0.0, 1 - (d / other) * (d / other))));
  };
  const long w = g.width, h = g.height;
  const long x_from = static_cast<long>(std::max(-std::floor(rx), -cx - 1));
  const long x_to = static_cast<long>(std::min(std::floor(rx), w - cx));
  for (long dx = x_from; dx <= x_to; ++dx) {
    const double dy = half(ry, rx, static_cast<double>(dx));
    Plot(g, op.cx + dx, static_cast<long>(cy + dy), op.colour);
    Plot(g, op.cx + dx, static_cast<long>(cy - dy), op.colour);
  }
  const long y_from = static_cast<long>(std::max(-std::floor(ry), -cy - 1));
  const long y_to = static_cast<long>(std::min(std::floor(ry), h - cy));
  for (long dy = y_from; dy <= y_to; ++dy) {
    const double dx = half(rx, ry, static_cast<double>(dy));
    Plot(g, static_cast<long>(cx + dx), op.cy + dy, op.colour);
    Plot(g, static_cast<long>(cx - dx), op.cy + dy, op.colour);
  }
}

void DrawCell(const PixelGrid& g, int x, int y, const std::uint8_t* rows, int height,
              std::uint8_t ink, std::uint8_t paper) {
  if (y < 0 || y + height > g.height || x < 0 || x + 8 > g.width) {
    for (int r = 0; r < height; ++r)
      for (int i = 0; i < 8; ++i) Plot(g, x + i, y + r, (rows[r] & (0x80 >> i)) ? ink : paper);
    return;
  }
  const std::uint64_t inks = ink * 0x0101010101010101ull;
  const std::uint64_t papers = paper * 0x0101010101010101ull;
  std::uint8_t* p = At(g, x, y);
  for (int r = 0; r < height; ++r, p += g.width) {
    const std::uint64_t mask = kRowMasks[rows[r]];
    const std::uint64_t row = (mask & inks) | (~mask & papers);
    std::memcpy(p, &row, 8);
  }
}

void Draw(const paint::Text& op, const PixelGrid& g) {
  for (int k = 0; k < op.count; ++k)
    DrawCell(g, op.x + 8 * k, op.y, op.glyphs + op.cells[k] * op.height, op.height, op.ink,
             op.paper);
}

void Draw(const paint::ScrollUp& op, const PixelGrid& g) {
  const std::size_t size = static_cast<std::size_t>(g.width) * static_cast<std::size_t>(g.height);
  const std::size_t shift = static_cast<std::size_t>(std::clamp(op.rows, 0, g.height)) *
                            static_cast<std::size_t>(g.width);
  std::memmove(g.data, g.data + shift, size - shift);
  std::memset(g.data + size - shift, 0, shift);
}

}  // namespace

int SegmentLength(int x1, int y1, int x2, int y2) {
  return std::max(std::abs(x2 - x1), std::abs(y2 - y1)) + 1;
}

void Paint(const PaintOp& op, PixelGrid grid) {
  std::visit([&grid](const auto& o) { Draw(o, grid); }, op);
}

}  // namespace qx
