// The colours of a picture or of a part of it, up to 256, numbered in the
// order they were first met: a tile's own colours while it is stored, and
// a PNG's palette.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace qx::render {

class Palette {
 public:
  static constexpr std::size_t kMost = 256;

  // The colour's index, a new one if there is room; -1 when full.
  int IndexOf(std::uint32_t rgb) {
    std::size_t slot = SlotOf(rgb);
    while (used_[slot] && keys_[slot] != rgb) slot = (slot + 1) & (kSlots - 1);
    if (!used_[slot]) {
      if (colours_.size() == kMost) return -1;
      used_[slot] = true;
      keys_[slot] = rgb;
      values_[slot] = static_cast<std::uint8_t>(colours_.size());
      colours_.push_back(rgb);
    }
    return values_[slot];
  }
  const std::vector<std::uint32_t>& colours() const { return colours_; }

  // No colours again, in the time of those it held.
  void Clear() {
    for (const std::uint32_t rgb : colours_) {
      std::size_t slot = SlotOf(rgb);
      while (keys_[slot] != rgb) slot = (slot + 1) & (kSlots - 1);
      used_[slot] = false;
    }
    colours_.clear();
  }

 private:
  static constexpr int kBits = 10;
  static constexpr std::size_t kSlots = std::size_t{1} << kBits;
  static std::size_t SlotOf(std::uint32_t rgb) { return (rgb * 2654435761u) >> (32 - kBits); }

  std::array<bool, kSlots> used_{};
  std::array<std::uint32_t, kSlots> keys_{};
  std::array<std::uint8_t, kSlots> values_{};
  std::vector<std::uint32_t> colours_;
};

}  // namespace qx::render
