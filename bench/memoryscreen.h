// A graphics screen with no input or output of its own: only the drawing,
// for measuring what the pictures cost.
#pragma once

#include <string>

#include "platform/graphics/graphicsscreen.h"

namespace qx::bench {

class MemoryScreen : public GraphicsScreen {
 public:
  MemoryScreen() : GraphicsScreen(ScreenMode::kEga) {}
  std::string ReadKey() override { throw EndOfInput(); }
  std::string PollKey() override { return ""; }
};

}  // namespace qx::bench
