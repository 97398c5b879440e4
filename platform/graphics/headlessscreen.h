// The graphics screen without a window: the picture is kept in memory, the
// keys come from the text console, and what is printed on the screen is
// printed on the text console too, so that a run from a script shows it line
// by line. Each time the program waits for input, the picture can be saved
// as a numbered PNG (0001.png, 0002.png, ...) in a folder.
#pragma once

#include <memory>
#include <string>

#include "platform/graphics/graphicsscreen.h"

namespace qx {

class HeadlessScreen : public GraphicsScreen {
 public:
  // `screenshots` is the folder of the pictures; empty for none.
  HeadlessScreen(ScreenMode mode, Console& text, std::string screenshots = "");

  // A screen whose picture is never saved: nobody can look at it, so nothing
  // is painted (its text still reaches the text console).
  static std::unique_ptr<HeadlessScreen> Unseen(ScreenMode mode, Console& text);

  void Print(std::string_view text) override;
  void NewLine() override;
  void Colour(int pc_colour) override;
  void Locate(int row, int column) override;
  void Clear() override;
  // Back to text mode: the PC cleared the screen, so the picture's text
  // (step numbers, labels, the fit block) leaves the text console too.
  void SelectText() override { text_.Clear(); }
  // The line is read (and echoed) by the text console and echoed on the screen.
  std::string ReadLine() override;
  std::string ReadKey() override;
  // Scripted keys are taken only when the program waits, so that every run
  // of a script draws the same.
  std::string PollKey() override { return ""; }
  void Alert() override { text_.Alert(); }

  // How many pictures have been saved.
  int screenshots_taken() const { return taken_; }

 private:
  void Screenshot();

  Console& text_;
  std::string folder_;
  int taken_ = 0;
  bool failed_ = false;  // a picture could not be written (said once)
};

}  // namespace qx
