// The graphics screen in a window (SDL2): the picture scaled to 4:3 with
// square-looking pixels, resizable; keys from the window, the cursor and
// function keys as the PC's extended keys; closing the window is the End key.
#pragma once

#include <chrono>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "platform/graphics/graphicsscreen.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
union SDL_Event;

namespace qx {

class SdlScreen : public GraphicsScreen {
 public:
  // Opens the window; throws std::runtime_error with the reason when it
  // cannot, or when SDL has no display to show it on.
  explicit SdlScreen(ScreenMode mode, const std::string& title = "QX");
  ~SdlScreen() override;

  void SelectMode(ScreenMode mode) override;
  // Hides the window until graphics are entered again.
  void SelectText() override;

  // The line being typed shows a cursor.
  std::string ReadLine() override;
  // Shows the picture, then waits for a key.
  std::string ReadKey() override;
  // A key if one is waiting, else "". The window's events are looked at (and
  // the picture shown) at most every few milliseconds, so that a poll between
  // two drawing steps costs no system call.
  std::string PollKey() override;

  // Puts the picture in the window now.
  void Present();

 protected:
  bool Closed() const override { return closed_; }

 private:
  void Release();
  void MakeTexture();
  void DrawCursor();
  void Take(const SDL_Event& event);
  void PumpEvents();
  std::string NextKey();

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  std::vector<std::uint32_t> argb_;
  std::deque<std::string> keys_;  // keys taken from the window, not yet read
  std::deque<bool> close_keys_;   // per key: it came from closing the window
  bool closed_ = false;           // the last key read came from a close
  bool cursor_ = false;           // a line is being typed
  std::chrono::steady_clock::time_point last_pump_{};
};

}  // namespace qx
