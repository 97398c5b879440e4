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

// Whether a window is wanted: QX_SCREEN=window or headless; by default a
// window when a display is there (DISPLAY or WAYLAND_DISPLAY).
bool WindowWanted();

// Chooses and opens the graphics screen: QX_SCREEN=window or headless; by
// default the window when a display is there (DISPLAY or WAYLAND_DISPLAY),
// else headless. A window that cannot open is reported in one line on `text`
// and the headless screen is used instead. The headless screen reads its keys
// from `text` and mirrors its text there; QX_SCREENSHOTS names the folder of
// its pictures.
std::unique_ptr<GraphicsScreen> OpenGraphicsScreen(ScreenMode mode, Console& text);

}  // namespace qx
