// The choice of the graphics screen's back end, and of the program's console.
#include <sys/stat.h>

#include <cstdlib>
#include <iostream>
#include <string>

#include "platform/graphics/graphicsscreen.h"
#include "platform/graphics/headlessscreen.h"
#include "platform/graphics/windowmodule.h"
#include "platform/outputbuffer.h"

namespace qx {
namespace {

std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  return value == nullptr ? "" : value;
}

bool DisplayThere() {
  return !Environment("DISPLAY").empty() || !Environment("WAYLAND_DISPLAY").empty();
}

// Without a folder for its pictures nobody sees the headless screen's
// picture, and it is not drawn.
std::unique_ptr<GraphicsScreen> Headless(ScreenMode mode, Console& text) {
  const std::string screenshots = Environment("QX_SCREENSHOTS");
  if (screenshots.empty()) return HeadlessScreen::Unseen(mode, text);
  return std::make_unique<HeadlessScreen>(mode, text, screenshots);
}

// Input from a pipe, a file or a socket is a script, which keeps the
// console; a terminal, /dev/null (a desktop's launcher) or none is a user
// at the window.
bool ScriptedInput() {
  struct stat input {};
  if (fstat(0, &input) != 0) return false;
  return S_ISFIFO(input.st_mode) || S_ISREG(input.st_mode) || S_ISSOCK(input.st_mode);
}

}  // namespace

ScreenChoice ChosenScreen() {
  const std::string choice = Environment("QX_SCREEN");
  if (choice == "window") return ScreenChoice::kWindow;
  if (choice == "terminal") return ScreenChoice::kTerminal;
  if (choice == "headless") return ScreenChoice::kHeadless;
  if (!DisplayThere()) return ScreenChoice::kHeadless;
  return ScriptedInput() ? ScreenChoice::kTerminal : ScreenChoice::kWindow;
}

bool WindowWanted() { return ChosenScreen() != ScreenChoice::kHeadless; }

std::unique_ptr<GraphicsScreen> OpenGraphicsScreen(ScreenMode mode, Console& text) {
  if (WindowWanted()) {
    try {
      return WindowModule().open_screen(mode, WindowRole::kViews, "QX", FlushHeldOutput);
    } catch (const std::exception& e) {
      // One line of the 80-column screen.
      text.PrintLine(("No graphics window: " + std::string(e.what())).substr(0, 79));
    }
  }
  return Headless(mode, text);
}

Screens OpenScreens(const std::string& title) {
  Screens screens;
  if (ChosenScreen() == ScreenChoice::kWindow) {
    try {
      std::shared_ptr<GraphicsScreen> window =
          WindowModule().open_screen(ScreenMode::kEga, WindowRole::kSession, title,
                                      FlushHeldOutput);
      screens.console = window;
      screens.graphics = std::move(window);
      return screens;
    } catch (const std::exception& e) {
      std::cerr << title << ": no window, the session runs on the console: " << e.what() << "\n";
    }
    screens.console = OpenConsole();
    screens.graphics = Headless(ScreenMode::kEga, *screens.console);
    return screens;
  }
  screens.console = OpenConsole();
  return screens;
}

}  // namespace qx
