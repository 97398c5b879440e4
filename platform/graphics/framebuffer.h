// The picture of the graphics screen as the PC's display memory held it: one
// colour index per pixel, in one of the two graphics modes.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "platform/graphics/paintops.h"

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
  std::uint8_t ModeColour(int pc_colour) const {
    if (mode_ == ScreenMode::kEga) return static_cast<std::uint8_t>(pc_colour & 15);
    return pc_colour == 0 ? 0 : 1;
  }
  // Another mode, or the same one afresh: the whole picture in colour 0.
  void SelectMode(ScreenMode mode);

  // A picture that nobody will look at (a screen without a window that
  // saves no pictures): from now on nothing is painted on it at all, and it
  // stays as it is.
  void SetUnseen() {
    unseen_ = true;
    pending_.clear();
  }
  bool unseen() const { return unseen_; }

  bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

  // Painting. What is painted is kept, in order, and painted on the pixels
  // only when they are looked at (At, pixels, ToArgb), so that a picture
  // nobody looks at costs no more than its list; a fill of the whole screen
  // drops what it covers. The pixels come out as if each had been painted
  // at once.
  template <class Op>
  void Paint(const Op& op) {
    if (unseen_) return;
    if constexpr (std::is_same_v<Op, paint::Fill>) pending_.clear();
    pending_.emplace_back(std::in_place_type<Op>, op);
    Added();
  }
  // Sets a pixel; points off the screen are left out.
  void Plot(int x, int y, std::uint8_t colour) { Paint(paint::Pixel{x, y, colour}); }
  // Characters side by side from (x, y) on the screen (see paint::Text),
  // `glyphs` the font's 256 glyphs of `height` rows.
  void PlotText(int x, int y, const std::uint8_t* glyphs, int height, std::string_view cells,
                std::uint8_t ink, std::uint8_t paper);
  // Fills the rectangle of the given corners (inclusive), cut to the screen.
  void FillRect(int x1, int y1, int x2, int y2, std::uint8_t colour) {
    Paint(paint::Rect{x1, y1, x2, y2, colour});
  }
  void Fill(std::uint8_t colour) { Paint(paint::Fill{colour}); }
  // Moves the picture up by `rows` pixel rows, clearing the rows that come in.
  void ScrollUp(int rows) { Paint(paint::ScrollUp{rows}); }

  std::uint8_t At(int x, int y) const { return pixels()[Index(x, y)]; }
  std::span<const std::uint8_t> pixels() const {
    if (!pending_.empty()) PaintPending();
    return pixels_;
  }

  // The colour of an index as 0xAARRGGBB.
  std::uint32_t Argb(std::uint8_t index) const;
  // The whole picture as 0xAARRGGBB pixels, row after row; `out` holds
  // width() x height() values.
  void ToArgb(std::span<std::uint32_t> out) const;

 private:
  std::size_t Index(int x, int y) const {
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
           static_cast<std::size_t>(x);
  }
  void PaintPending() const;
  // After an operation was added: the list painted once it is long.
  void Added() {
    if (pending_.size() >= kMaxPending) PaintPending();
  }

  // Beyond this many operations the list is painted, so that a long session
  // that never clears keeps a short list.
  static constexpr std::size_t kMaxPending = 1 << 14;

  ScreenMode mode_;
  int width_;
  int height_;
  // The pixels as painted so far, and what is still to be painted on them:
  // looking at the picture paints it, which changes no picture.
  mutable std::vector<std::uint8_t> pixels_;
  mutable std::vector<PaintOp> pending_;
  bool unseen_ = false;
};

}  // namespace qx
