// A resizable window (SDL2) that shows a picture the caller draws at the
// window's own size, pixel for pixel, and gives the keys typed in it:
// characters as they are typed, the other keys as the PC's extended keys.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;

namespace qx {

struct WindowEvent {
  enum class Kind { kKey, kResized, kShown, kClosed };
  Kind kind = Kind::kShown;
  std::string key;  // of kKey
};

class PictureWindow {
 public:
  // Opens the window; throws std::runtime_error with the reason when it
  // cannot, or when there is no display to show it on.
  PictureWindow(const std::string& title, int width, int height);
  ~PictureWindow();
  PictureWindow(const PictureWindow&) = delete;
  PictureWindow& operator=(const PictureWindow&) = delete;

  // The size of the picture the window shows, in pixels of the screen.
  int width() const;
  int height() const;

  void SetTitle(const std::string& title);
  // Shows `argb` (0xAARRGGBB, width x height, row by row from the top).
  void Show(const std::vector<std::uint32_t>& argb, int width, int height);
  // Waits for a key, a new size, the window to be shown again or closed.
  WindowEvent Wait();

 private:
  void Release();

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  int texture_width_ = 0, texture_height_ = 0;
  std::string typed_;  // characters of one text event not yet given
};

}  // namespace qx
