// What the SDL back ends share: starting SDL's video on the display that is
// there, and the keys of the keyboard as the PC's keys.
#pragma once

#include <string>

struct SDL_Keysym;

namespace qx {

// Starts SDL's video for windows on the X11 or Wayland display; throws
// std::runtime_error with the reason when there is no display to show them
// on (SDL_VIDEODRIVER still chooses a driver by name, as the tests do).
void StartSdlVideo();
void StopSdlVideo();

// The extended key (code 0 + scan code) or control character of a key that
// gives no text (arrows, Page Up and Down, Home, End, F1 to F10, Enter,
// Escape, ...); "" for the keys left to the text input.
std::string SdlKeyOf(const SDL_Keysym& keysym);

}  // namespace qx
