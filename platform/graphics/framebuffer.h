// The picture of the graphics screen as the PC's display memory held it: one
// colour index per pixel, in one of the two graphics modes.
#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <span>
#include <vector>

namespace qx {

enum class ScreenMode {
  kEga,  // 640 x 350 in the 16 EGA colours
  kCga,  // 640 x 200 in two colours (also Hercules cards in CGA emulation)
};

class Framebuffer {
 public:
  explicit Framebuffer(ScreenMode mode);

  ScreenMode mode() const { return mode_; }
  int width() const { return width_; }
  int height() const { return height_; }
  // The number of colours of the mode: 16 or 2.
  int colours() const { return mode_ == ScreenMode::kEga ? 16 : 2; }
  // The index the mode stores for a PC colour: 0 to 15 on EGA; on the
  // two-colour mode 0 stays background and every other colour is foreground.
  std::uint8_t ModeColour(int pc_colour) const;

  bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
  std::uint8_t At(int x, int y) const { return pixels_[Index(x, y)]; }
  // Sets a pixel; points off the screen are left out.
  void Plot(int x, int y, std::uint8_t colour) {
    if (Contains(x, y)) pixels_[Index(x, y)] = colour;
  }
  // A character cell: `height` rows of eight pixels from (x, y), each row
  // from the high bit of its byte down, `ink` for a set bit and `paper` for
  // a clear one. Pixels off the screen are left out.
  void PlotGlyph(int x, int y, const std::uint8_t* rows, int height, std::uint8_t ink,
                 std::uint8_t paper) {
    if (y < 0 || y + height > height_ || x < 0 || x + 8 > width_) {
      for (int r = 0; r < height; ++r)
        for (int i = 0; i < 8; ++i) Plot(x + i, y + r, (rows[r] & (0x80 >> i)) ? ink : paper);
      return;
    }
    const std::uint64_t inks = ink * 0x0101010101010101ull;
    const std::uint64_t papers = paper * 0x0101010101010101ull;
    std::uint8_t* p = &pixels_[Index(x, y)];
    for (int r = 0; r < height; ++r, p += width_) {
      const std::uint64_t mask = kRowMasks[rows[r]];
      const std::uint64_t row = (mask & inks) | (~mask & papers);
      std::memcpy(p, &row, 8);
    }
  }
  // Fills the rectangle of the given corners (inclusive), cut to the screen.
  void FillRect(int x1, int y1, int x2, int y2, std::uint8_t colour);
  void Fill(std::uint8_t colour);
  // Moves the picture up by `rows` pixel rows, clearing the rows that come in.
  void ScrollUp(int rows);

  std::span<const std::uint8_t> pixels() const { return pixels_; }

  // The colour of an index as 0xAARRGGBB.
  std::uint32_t Argb(std::uint8_t index) const;
  // The whole picture as 0xAARRGGBB pixels, row after row; `out` holds
  // width() x height() values.
  void ToArgb(std::span<std::uint32_t> out) const;

 private:
  // Per byte of a glyph row: 0xFF in the memory place of each set bit's
  // pixel, leftmost pixel first.
  static constexpr std::array<std::uint64_t, 256> kRowMasks = [] {
    std::array<std::uint64_t, 256> m{};
    for (unsigned b = 0; b < 256; ++b)
      for (unsigned i = 0; i < 8; ++i)
        if (b & (0x80u >> i)) {
          const unsigned byte = std::endian::native == std::endian::little ? i : 7 - i;
          m[b] |= std::uint64_t{0xFF} << (8 * byte);
        }
    return m;
  }();

  std::size_t Index(int x, int y) const {
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
           static_cast<std::size_t>(x);
  }

  ScreenMode mode_;
  int width_;
  int height_;
  std::vector<std::uint8_t> pixels_;
};

}  // namespace qx
