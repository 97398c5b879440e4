// Looking at the pixels of a graphics screen in tests.
#pragma once

#include <algorithm>

#include "platform/graphics/framebuffer.h"

namespace qx::test {

// The box around every pixel of a colour other than 0, and their number.
struct Ink {
  int left = 1 << 20, top = 1 << 20, right = -1, bottom = -1;
  int count = 0;
  int width() const { return right - left; }    // from the first to the last
  int height() const { return bottom - top; }
};

inline Ink InkOf(const Framebuffer& frame) {
  Ink ink;
  for (int y = 0; y < frame.height(); ++y)
    for (int x = 0; x < frame.width(); ++x)
      if (frame.At(x, y) != 0) {
        ink.left = std::min(ink.left, x);
        ink.right = std::max(ink.right, x);
        ink.top = std::min(ink.top, y);
        ink.bottom = std::max(ink.bottom, y);
        ++ink.count;
      }
  return ink;
}

}  // namespace qx::test
