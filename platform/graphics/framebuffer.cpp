#include "platform/graphics/framebuffer.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace qx {
namespace {

// The standard EGA palette (0 black ... 6 brown ... 14 yellow, 15 white).
constexpr std::array<std::uint32_t, 16> kEgaPalette{
    0xFF000000, 0xFF0000AA, 0xFF00AA00, 0xFF00AAAA, 0xFFAA0000, 0xFFAA00AA,
    0xFFAA5500, 0xFFAAAAAA, 0xFF555555, 0xFF5555FF, 0xFF55FF55, 0xFF55FFFF,
    0xFFFF5555, 0xFFFF55FF, 0xFFFFFF55, 0xFFFFFFFF};
constexpr std::array<std::uint32_t, 2> kMonoPalette{0xFF000000, 0xFFFFFFFF};

int HeightOf(ScreenMode mode) { return mode == ScreenMode::kEga ? 350 : 200; }

}  // namespace

Framebuffer::Framebuffer(ScreenMode mode)
    : mode_(mode),
      width_(640),
      height_(HeightOf(mode)),
      pixels_(static_cast<std::size_t>(width_ * height_), 0) {}

void Framebuffer::SelectMode(ScreenMode mode) {
  mode_ = mode;
  height_ = HeightOf(mode);
  pending_.clear();
  pixels_.resize(static_cast<std::size_t>(width_ * height_));
  Fill(0);
}

void Framebuffer::PlotText(int x, int y, const std::uint8_t* glyphs, int height,
                           std::string_view cells, std::uint8_t ink, std::uint8_t paper) {
  if (unseen_) return;
  while (!cells.empty()) {
    // Made in its place in the list: a copy of it just made costs more.
    auto& text = std::get<paint::Text>(pending_.emplace_back(std::in_place_type<paint::Text>));
    const std::size_t n = std::min(cells.size(), paint::Text::kMaxCells);
    text.glyphs = glyphs;
    text.x = static_cast<std::int16_t>(x);
    text.y = static_cast<std::int16_t>(y);
    text.height = static_cast<std::uint8_t>(height);
    text.ink = ink;
    text.paper = paper;
    text.count = static_cast<std::uint8_t>(n);
    std::memcpy(text.cells, cells.data(), n);
    Added();
    cells.remove_prefix(n);
    x += 8 * static_cast<int>(n);
  }
}

void Framebuffer::PaintPending() const {
  const PixelGrid grid{pixels_.data(), width_, height_};
  for (const PaintOp& op : pending_) qx::Paint(op, grid);
  pending_.clear();
}

std::uint32_t Framebuffer::Argb(std::uint8_t index) const {
  return mode_ == ScreenMode::kEga ? kEgaPalette[index & 15] : kMonoPalette[index & 1];
}

void Framebuffer::ToArgb(std::span<std::uint32_t> out) const {
  std::array<std::uint32_t, 256> lookup{};
  for (int i = 0; i < 256; ++i) lookup[static_cast<std::size_t>(i)] = Argb(static_cast<std::uint8_t>(i));
  const auto picture = pixels();
  const std::size_t n = std::min(out.size(), picture.size());
  for (std::size_t i = 0; i < n; ++i) out[i] = lookup[picture[i]];
}

}  // namespace qx
