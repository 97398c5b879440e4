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

}  // namespace

Framebuffer::Framebuffer(ScreenMode mode)
    : mode_(mode),
      width_(640),
      height_(mode == ScreenMode::kEga ? 350 : 200),
      pixels_(static_cast<std::size_t>(width_ * height_), 0) {}

std::uint8_t Framebuffer::ModeColour(int pc_colour) const {
  if (mode_ == ScreenMode::kEga) return static_cast<std::uint8_t>(pc_colour & 15);
  return pc_colour == 0 ? 0 : 1;
}

void Framebuffer::FillRect(int x1, int y1, int x2, int y2, std::uint8_t colour) {
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  x1 = std::max(x1, 0);
  y1 = std::max(y1, 0);
  x2 = std::min(x2, width_ - 1);
  y2 = std::min(y2, height_ - 1);
  if (x1 > x2 || y1 > y2) return;
  for (int y = y1; y <= y2; ++y)
    std::fill_n(pixels_.begin() + static_cast<long>(Index(x1, y)), x2 - x1 + 1, colour);
}

void Framebuffer::Fill(std::uint8_t colour) { std::fill(pixels_.begin(), pixels_.end(), colour); }

void Framebuffer::ScrollUp(int rows) {
  rows = std::clamp(rows, 0, height_);
  const auto shift = static_cast<long>(Index(0, rows));
  std::copy(pixels_.begin() + shift, pixels_.end(), pixels_.begin());
  std::fill(pixels_.end() - shift, pixels_.end(), 0);
}

std::uint32_t Framebuffer::Argb(std::uint8_t index) const {
  return mode_ == ScreenMode::kEga ? kEgaPalette[index & 15] : kMonoPalette[index & 1];
}

void Framebuffer::ToArgb(std::span<std::uint32_t> out) const {
  std::array<std::uint32_t, 256> lookup{};
  for (int i = 0; i < 256; ++i) lookup[static_cast<std::size_t>(i)] = Argb(static_cast<std::uint8_t>(i));
  const std::size_t n = std::min(out.size(), pixels_.size());
  for (std::size_t i = 0; i < n; ++i) out[i] = lookup[pixels_[i]];
}

}  // namespace qx
