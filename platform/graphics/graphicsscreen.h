// The graphics screen: a framebuffer with its raster services and the 80 x 25
// text grid over it, behind the Console interface, so that whatever prints
// and asks through a Console works on it unchanged. The back ends (a window,
// or a screen in memory) supply the keys and show the picture.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/console.h"
#include "platform/graphics/framebuffer.h"
#include "platform/graphics/raster.h"
#include "platform/graphics/textgrid.h"

namespace qx {

class GraphicsScreen : public Console {
 public:
  explicit GraphicsScreen(ScreenMode mode);
  GraphicsScreen(const GraphicsScreen&) = delete;
  GraphicsScreen& operator=(const GraphicsScreen&) = delete;

  // Entering graphics: the mode, a cleared screen, the mode's default colour.
  virtual void SelectMode(ScreenMode mode);
  // Leaving graphics: the program goes back to its text console.
  virtual void SelectText() {}

  ScreenMode mode() const { return frame_.mode(); }
  const Framebuffer& framebuffer() const { return frame_; }
  Raster& raster() { return raster_; }

  // The Console: text goes to the grid; the colour is also the drawing colour.
  void Print(std::string_view text) override;
  void NewLine() override;
  void Colour(int pc_colour) override;
  void Locate(int row, int column) override;
  // Clears the pixels and puts the text cursor at the top left.
  void Clear() override;
  int Column() const override { return grid_.column(); }
  int Row() const override { return grid_.row(); }
  // A line typed on the screen, echoed there as typed: Backspace takes back a
  // character, Escape the whole line, Enter ends it.
  std::string ReadLine() override;
  void Alert() override {}

 protected:
  // For a back end that never shows its picture (see Framebuffer::SetUnseen).
  void LeavePictureUnseen() { frame_.SetUnseen(); }
  // Draws typed text on the grid only (not mirrored anywhere).
  void Echo(std::string_view text) { grid_.Print(text); }
  void EchoNewLine() { grid_.NewLine(); }
  // True when the last key from ReadKey came from closing the screen: a line
  // being typed then ends as if Enter had been pressed.
  virtual bool Closed() const { return false; }

 private:
  Framebuffer frame_;
  Raster raster_;
  TextGrid grid_;
};

// Where orthex's text and graphics go, as QX_SCREEN says:
//   window    one window for the whole session, its text screen too
//   terminal  the text on the console, the views in a window
//   headless  the text on the console, the views in memory (mirrored there)
// Without it (or with another value): with a display (DISPLAY or
// WAYLAND_DISPLAY) the window, unless the standard input is a pipe or a file
// (a script), which keeps the terminal form; without a display headless.
enum class ScreenChoice { kWindow, kTerminal, kHeadless };
ScreenChoice ChosenScreen();

// Whether the views (or a preview) want a window: any choice but headless.
bool WindowWanted();

// What a window is for: the views only, or the whole session.
enum class WindowRole { kViews, kSession };

// Opens the graphics screen for the views: the window when one is wanted,
// else headless. A window that cannot open is reported in one line on `text`
// and the headless screen is used instead. The headless screen reads its keys
// from `text` and mirrors its text there; QX_SCREENSHOTS names the folder of
// its pictures.
std::unique_ptr<GraphicsScreen> OpenGraphicsScreen(ScreenMode mode, Console& text);

// The screens of a program that draws: the console it prints on and reads
// from, and its graphics screen when that is there from the start (null:
// the first view opens it with OpenGraphicsScreen).
struct Screens {
  std::shared_ptr<Console> console;
  std::shared_ptr<GraphicsScreen> graphics;
};

// For ScreenChoice::kWindow the session's window is both; when it cannot
// open, the reason goes to standard error in one line and the program runs
// on its console with the headless screen. Otherwise the console of
// OpenConsole and no graphics screen yet.
Screens OpenScreens(const std::string& title);

}  // namespace qx
