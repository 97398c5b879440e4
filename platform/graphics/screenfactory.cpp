// The choice of the graphics screen's back end.
#include <cstdlib>
#include <string>

#include "platform/graphics/graphicsscreen.h"
#include "platform/graphics/headlessscreen.h"
#include "platform/graphics/sdlscreen.h"

namespace qx {
namespace {

std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  return value == nullptr ? "" : value;
}

}  // namespace

bool WindowWanted() {
  const std::string choice = Environment("QX_SCREEN");
  if (choice == "window") return true;
  if (choice == "headless") return false;
  return !Environment("DISPLAY").empty() || !Environment("WAYLAND_DISPLAY").empty();
}

std::unique_ptr<GraphicsScreen> OpenGraphicsScreen(ScreenMode mode, Console& text) {
  if (WindowWanted()) {
    try {
      return std::make_unique<SdlScreen>(mode);
    } catch (const std::exception& e) {
      // One line of the 80-column screen.
      text.PrintLine(("No graphics window: " + std::string(e.what())).substr(0, 79));
    }
  }
  return std::make_unique<HeadlessScreen>(mode, text, Environment("QX_SCREENSHOTS"));
}

}  // namespace qx
