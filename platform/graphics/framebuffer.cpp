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

// Beyond this many operations the list is painted, so that a long session
// that never clears keeps a short list.
constexpr std::size_t kMaxPending = 1 << 14;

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

void Framebuffer::Paint(const PaintOp& op) {
  if (std::holds_alternative<paint::Fill>(op)) pending_.clear();
  pending_.push_back(op);
  if (pending_.size() >= kMaxPending) PaintPending();
}

void Framebuffer::PlotText(int x, int y, const std::uint8_t* glyphs, int height,
                           std::string_view cells, std::uint8_t ink, std::uint8_t paper) {
  while (!cells.empty()) {
    paint::Text text{glyphs, static_cast<std::int16_t>(x), static_cast<std::int16_t>(y),
                     static_cast<std::uint8_t>(height), ink, paper, 0, {}};
    const std::size_t n = std::min(cells.size(), paint::Text::kMaxCells);
    std::memcpy(text.cells, cells.data(), n);
    text.count = static_cast<std::uint8_t>(n);
    Paint(text);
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
