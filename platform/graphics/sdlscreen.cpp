#include "platform/graphics/sdlscreen.h"

#include <SDL.h>

#include <stdexcept>

#include "platform/cp437.h"
#include "platform/graphics/sdlvideo.h"

namespace qx {
namespace {

// How long a key may wait in the window before a poll looks for it.
constexpr auto kPumpInterval = std::chrono::milliseconds(15);

// Both modes fill a 4:3 screen, as on the PC's monitor.
constexpr int kLogicalWidth = 640;
constexpr int kLogicalHeight = 480;

std::runtime_error SdlFailure(const char* what) {
  return std::runtime_error(std::string(what) + ": " + SDL_GetError());
}

}  // namespace

SdlScreen::SdlScreen(ScreenMode mode, const std::string& title) : GraphicsScreen(mode) {
  StartSdlVideo();
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");  // nearest pixel
  window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED,
                             kLogicalWidth * 3 / 2, kLogicalHeight * 3 / 2, SDL_WINDOW_RESIZABLE);
  try {
    if (window_ == nullptr) throw SdlFailure("window");
    renderer_ = SDL_CreateRenderer(window_, -1, 0);
    if (renderer_ == nullptr) throw SdlFailure("renderer");
    SDL_RenderSetLogicalSize(renderer_, kLogicalWidth, kLogicalHeight);
    MakeTexture();
  } catch (...) {
    Release();
    throw;
  }
  SDL_StartTextInput();
  Present();
}

SdlScreen::~SdlScreen() { Release(); }

void SdlScreen::Release() {
  if (texture_ != nullptr) SDL_DestroyTexture(texture_);
  if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
  if (window_ != nullptr) SDL_DestroyWindow(window_);
  StopSdlVideo();
}

void SdlScreen::MakeTexture() {
  if (texture_ != nullptr) SDL_DestroyTexture(texture_);
  const Framebuffer& frame = framebuffer();
  texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                               frame.width(), frame.height());
  if (texture_ == nullptr) throw SdlFailure("texture");
  argb_.assign(static_cast<std::size_t>(frame.width() * frame.height()), 0);
}

void SdlScreen::SelectMode(ScreenMode mode) {
  const bool same_size = mode == this->mode();
  GraphicsScreen::SelectMode(mode);
  if (!same_size) MakeTexture();
  SDL_ShowWindow(window_);
  SDL_RaiseWindow(window_);
  Present();
}

void SdlScreen::SelectText() { SDL_HideWindow(window_); }

void SdlScreen::Present() {
  const Framebuffer& frame = framebuffer();
  frame.ToArgb(argb_);
  if (cursor_) DrawCursor();
  SDL_UpdateTexture(texture_, nullptr, argb_.data(),
                    frame.width() * static_cast<int>(sizeof(std::uint32_t)));
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
  SDL_RenderPresent(renderer_);
}

// An underline in the cell where the next typed character goes, drawn on the
// shown picture only.
void SdlScreen::DrawCursor() {
  const Framebuffer& frame = framebuffer();
  const int cell = frame.height() / kScreenRows;
  const std::uint32_t ink = frame.Argb(frame.ModeColour(raster().colour()));
  for (int y = Row() * cell - 2; y < Row() * cell; ++y)
    for (int x = (Column() - 1) * 8; x < Column() * 8; ++x)
      argb_[static_cast<std::size_t>(y * frame.width() + x)] = ink;
}

std::string SdlScreen::ReadLine() {
  cursor_ = true;
  struct CursorOff {
    bool& on;
    ~CursorOff() { on = false; }
  } off{cursor_};
  return GraphicsScreen::ReadLine();
}

void SdlScreen::Take(const SDL_Event& event) {
  switch (event.type) {
    case SDL_TEXTINPUT: {
      // Letters come as text only; their key-down events are left alone.
      for (char c : Utf8ToCp437(event.text.text)) {
        keys_.emplace_back(1, c);
        close_keys_.push_back(false);
      }
      break;
    }
    case SDL_KEYDOWN: {
      std::string key = SdlKeyOf(event.key.keysym);
      if (!key.empty()) {
        keys_.push_back(std::move(key));
        close_keys_.push_back(false);
      }
      break;
    }
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_CLOSE) {
        keys_.push_back(keys::Extended(keys::kEnd));
        close_keys_.push_back(true);
      } else if (event.window.event == SDL_WINDOWEVENT_EXPOSED ||
          event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
        Present();
      break;
    default:
      break;
  }
}

void SdlScreen::PumpEvents() {
  SDL_Event event;
  while (SDL_PollEvent(&event)) Take(event);
  last_pump_ = std::chrono::steady_clock::now();
}

std::string SdlScreen::NextKey() {
  std::string key = std::move(keys_.front());
  closed_ = close_keys_.front();
  keys_.pop_front();
  close_keys_.pop_front();
  return key;
}

std::string SdlScreen::ReadKey() {
  Present();
  PumpEvents();
  while (keys_.empty()) {
    SDL_Event event;
    // Without its events the window can give no more keys.
    if (!SDL_WaitEvent(&event)) throw EndOfInput();
    Take(event);
  }
  return NextKey();
}

std::string SdlScreen::PollKey() {
  if (keys_.empty()) {
    if (std::chrono::steady_clock::now() - last_pump_ < kPumpInterval) return "";
    Present();
    PumpEvents();
    if (keys_.empty()) return "";
  }
  return NextKey();
}

}  // namespace qx
