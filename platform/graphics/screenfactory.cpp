// The choice of the graphics screen's back end.
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "graphicsscreen.h"
#include "headlessscreen.h"
#include "sdlscreen.h"

namespace qx {
namespace {

std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  return value == nullptr ? "" : value;
}

bool WindowWanted() {
  const std::string choice = Environment("QX_SCREEN");
  if (choice == "window") return true;
  if (choice == "headless") return false;
  return !Environment("DISPLAY").empty() || !Environment("WAYLAND_DISPLAY").empty();
}

}  // namespace

std::unique_ptr<GraphicsScreen> OpenGraphicsScreen(ScreenMode mode, Console& text) {
  if (WindowWanted()) {
    // Without a display SDL would draw into an invisible window of its own.
    const bool display = !Environment("DISPLAY").empty() ||
                         !Environment("WAYLAND_DISPLAY").empty() ||
                         !Environment("SDL_VIDEODRIVER").empty();
    try {
      if (!display) throw std::runtime_error("no display");
      return std::make_unique<SdlScreen>(mode);
    } catch (const std::exception& e) {
      text.PrintLine(std::string("The graphics window cannot open (") + e.what() +
                     "); drawing off screen.");
    }
  }
  return std::make_unique<HeadlessScreen>(mode, text, Environment("QX_SCREENSHOTS"));
}

}  // namespace qx
