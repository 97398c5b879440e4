#include "platform/graphics/sdlscreen.h"

#include <SDL.h>

#include <cstdlib>
#include <stdexcept>

#include "platform/cp437.h"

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

// The extended key (scan code) or control character of a key that gives no
// text; "" for the keys left to the text input.
std::string KeyOf(const SDL_Keysym& keysym) {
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

SdlScreen::SdlScreen(ScreenMode mode, const std::string& title) : GraphicsScreen(mode) {
  // Ctrl-C in the terminal must still stop the program.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  // Only the display that is there (SDL_VIDEODRIVER still chooses first).
  const bool x11 = std::getenv("DISPLAY") != nullptr;
  const bool wayland = std::getenv("WAYLAND_DISPLAY") != nullptr;
  if (x11 != wayland) SDL_SetHint(SDL_HINT_VIDEODRIVER, x11 ? "x11" : "wayland");
  if (!x11 && !wayland && std::getenv("SDL_VIDEODRIVER") == nullptr)
    throw std::runtime_error("no display");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw SdlFailure("SDL");
  if (!ShowsWindows()) {
    const std::string driver = SDL_GetCurrentVideoDriver();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw std::runtime_error("no display, only SDL's " + driver + " driver");
  }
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
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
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
      std::string key = KeyOf(event.key.keysym);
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
