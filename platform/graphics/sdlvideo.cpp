#include "platform/graphics/sdlvideo.h"

#include <SDL.h>

#include <cstdlib>
#include <stdexcept>

#include "platform/console.h"

namespace qx {
namespace {

// The cursor keys of the keypad when Num Lock is off (they give no text).
SDL_Keycode KeypadCursor(SDL_Keycode code) {
  switch (code) {
    case SDLK_KP_8: return SDLK_UP;
    case SDLK_KP_2: return SDLK_DOWN;
    case SDLK_KP_4: return SDLK_LEFT;
    case SDLK_KP_6: return SDLK_RIGHT;
    case SDLK_KP_9: return SDLK_PAGEUP;
    case SDLK_KP_3: return SDLK_PAGEDOWN;
    case SDLK_KP_7: return SDLK_HOME;
    case SDLK_KP_1: return SDLK_END;
    default: return code;
  }
}

// SDL falls back to drivers without a screen when it finds no display; their
// windows are never seen and give no keys, so they are taken only when asked
// for by name (as the tests do).
bool ShowsWindows() {
  const char* driver = SDL_GetCurrentVideoDriver();
  if (driver == nullptr) return false;
  const std::string name = driver;
  if (name != "offscreen" && name != "dummy") return true;
  const char* wanted = std::getenv("SDL_VIDEODRIVER");
  return wanted != nullptr && name == wanted;
}

}  // namespace

void StartSdlVideo() {
  // Ctrl-C in the terminal must still stop the program.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  // Only the display that is there (SDL_VIDEODRIVER still chooses first).
  const bool x11 = std::getenv("DISPLAY") != nullptr;
  const bool wayland = std::getenv("WAYLAND_DISPLAY") != nullptr;
  if (x11 != wayland) SDL_SetHint(SDL_HINT_VIDEODRIVER, x11 ? "x11" : "wayland");
  if (!x11 && !wayland && std::getenv("SDL_VIDEODRIVER") == nullptr)
    throw std::runtime_error("no display");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
    throw std::runtime_error(std::string("SDL: ") + SDL_GetError());
  if (!ShowsWindows()) {
    const std::string driver = SDL_GetCurrentVideoDriver();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw std::runtime_error("no display, only SDL's " + driver + " driver");
  }
}

void StopSdlVideo() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

std::string SdlKeyOf(const SDL_Keysym& keysym) {
  const SDL_Keycode code =
      (keysym.mod & KMOD_NUM) ? keysym.sym : KeypadCursor(keysym.sym);
  switch (code) {
    case SDLK_UP: return keys::Extended(keys::kUp);
    case SDLK_DOWN: return keys::Extended(keys::kDown);
    case SDLK_LEFT: return keys::Extended(keys::kLeft);
    case SDLK_RIGHT: return keys::Extended(keys::kRight);
    case SDLK_PAGEUP: return keys::Extended(keys::kPageUp);
    case SDLK_PAGEDOWN: return keys::Extended(keys::kPageDown);
    case SDLK_HOME: return keys::Extended(keys::kHome);
    case SDLK_END: return keys::Extended(keys::kEnd);
    case SDLK_INSERT: return keys::Extended(82);
    case SDLK_DELETE: return keys::Extended(83);
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return std::string(1, keys::kEnter);
    case SDLK_BACKSPACE: return std::string(1, keys::kBackspace);
    case SDLK_ESCAPE: return std::string(1, keys::kEscape);
    case SDLK_TAB: return "\t";
    default: break;
  }
  if (code >= SDLK_F1 && code <= SDLK_F10)
    return keys::Extended(static_cast<unsigned char>(keys::kF1 + (code - SDLK_F1)));
  return "";
}

}  // namespace qx
