// What the two interactive views (Zijderveld and stereograph) share: the
// command loop with its one dispatch, the fits and what follows them, the
// help page, the status line, the step list, the fit block, and the key
// poll that lets a key pressed during a drawing end it and become the next
// command. Each view supplies its picture, its home state and the few
// differences of its commands as data (ViewTraits).
#pragma once

#include <cmath>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "platform/console.h"
#include "orthex/ecran.h"
#include "platform/graphics/graphicsscreen.h"
#include "orthex/state.h"

namespace orthex {

// A point on the screen in world units, and a segment between two.
struct WorldPoint {
  float x = 0, y = 0;
};
struct WorldSegment {
  WorldPoint a, b;
};

// A key pressed while a picture was being drawn: the drawing stops there,
// the partial picture stays, and the key is the next command.
struct DrawingInterrupted {
  std::string key;
};

// The graphics screen of a view with its scale record and the key poll.
class Canvas {
 public:
  Canvas(qx::GraphicsScreen& screen, const ScreenScaleRecord& scale)
      : screen_(screen), ecran_(screen, scale) {}

  qx::GraphicsScreen& screen() { return screen_; }
  Ecran& ecran() { return ecran_; }
  const ScreenScaleRecord& scale() const { return ecran_.scale(); }
  bool ega() const { return scale().screen_type == 'E'; }
  // Whether anybody will see the picture: on a screen nobody looks at, the
  // parts of a view that only paint (no text) are not worked out at all.
  bool seen() const { return !screen_.framebuffer().unseen(); }

  // Text and drawing colour; the 200-line screens have one colour only, so
  // the views change it on screen type "E" alone.
  void Colour(int pc_colour) {
    if (ega()) screen_.Colour(pc_colour);
  }
  // Before every step of a loop and every group of output: a waiting key
  // throws DrawingInterrupted.
  void Poll() {
    std::string key = screen_.PollKey();
    if (!key.empty()) throw DrawingInterrupted{std::move(key)};
  }

 private:
  qx::GraphicsScreen& screen_;
  Ecran ecran_;
};

// Where a picture stands: a zoom and a world point (the Zijderveld origin,
// the net centre) whose offset from a fixed pivot zooming scales. The zoom
// goes by whole steps of one factor from its home value, so that reducing
// and enlarging again gives back exactly the same picture.
class Viewport {
 public:
  Viewport() = default;
  Viewport(float home_zoom, float factor, float x, float y, float pivot_x, float pivot_y)
      : home_zoom_(home_zoom), factor_(factor), pivot_x_(pivot_x), pivot_y_(pivot_y),
        offset_x_(x - pivot_x), offset_y_(y - pivot_y) {}

  float zoom() const { return home_zoom_ * Magnification(level_); }
  float x() const { return pivot_x_ + offset_x_ * Magnification(level_); }
  float y() const { return pivot_y_ + offset_y_ * Magnification(level_); }

  void Pan(float dx, float dy) {
    offset_x_ += dx / Magnification(level_);
    offset_y_ += dy / Magnification(level_);
  }
  // One step up, unless the zoom would reach `limit`; false then.
  bool Enlarge(float limit) {
    if (home_zoom_ * Magnification(level_ + 1) >= limit) return false;
    ++level_;
    return true;
  }
  // One step down; there is no lower limit.
  void Reduce() { --level_; }

 private:
  float Magnification(int level) const {
    if (level == 0) return 1;  // the home zoom, as the power gives it
    return static_cast<float>(std::pow(static_cast<double>(factor_), level));
  }

  float home_zoom_ = 1, factor_ = 2;
  float pivot_x_ = 0, pivot_y_ = 0;
  float offset_x_ = 0, offset_y_ = 0;  // from the pivot, at the home zoom
  int level_ = 0;
};

// How the commands of one view differ from the other's.
struct ViewTraits {
  std::string_view title;                  // on entry from the option loop
  // The help page's own lines: its title, the X/Y line, the view's extra
  // commands and the exit line; the lines of the common commands come between.
  std::string_view help_title;
  std::string_view help_projection;
  std::span<const std::string_view> help_extra;
  std::string_view help_exit;
  std::string_view core_name;              // status line name of system 1
  float pan_step;                          // world units per arrow key
  float zoom_factor;                       // Page Up enlarges by it, Page Down reduces
  std::string_view too_big;                // Page Up past the largest zoom
  std::int16_t projection_pair;            // Y: projection <- pair - projection
  bool small_circle_constraints;           // C accepted after " SC Kir" too
  bool redraw_after_constraints;           // C redraws (else prompts again)
  std::string_view nrm_first;              // the fit block's NRM first step
};

// The zoom at which Page Up stops.
inline constexpr float kLargestZoom = 50;

class View {
 public:
  virtual ~View() = default;
  virtual const ViewTraits& traits() const = 0;
  // The view's projection setting, kept by the shell between visits.
  virtual std::int16_t& projection(OrthexState& state) const = 0;
  // The preparation pass: what the picture needs of the steps in the
  // state's coordinate system and projection. It runs to its end; a key
  // pressed meanwhile waits for the redraw.
  virtual void Prepare(const OrthexState& state, const ScreenScaleRecord& scale) = 0;
  virtual void Home() = 0;
  virtual Viewport& viewport() = 0;
  // What the status line shows after " mA/m".
  virtual std::string StatusTail(const OrthexState&) const { return ""; }
  // The picture after the status line and the step list; polls as it goes.
  virtual void Draw(Canvas& canvas, const OrthexState& state) = 0;
  // A key that no command of both views takes (the Zijderveld view's T);
  // the prompt comes again after it. Keys the view does not know do nothing.
  virtual void Command(char, Canvas&, const OrthexState&) {}
};

// Runs a view until the user ends it (Q or End: text mode again, switch_view
// false) or asks for the other view (Z: switch_view true, graphics kept).
// Entered from the option loop (switch_view false) the view shows its
// title, enters graphics and clears the fit selection; from the other view
// it keeps both. A run-time error restores the text mode before it goes on
// to the option loop's trap.
void RunView(qx::Console& text, OrthexState& state, View& view);

// Clears the screen and draws the whole picture with its prompt; a key
// pressed meanwhile ends it and is returned ("" when none was).
std::string Redraw(Canvas& canvas, const OrthexState& state, View& view);

// The views' screen positions have room for this many steps.
inline constexpr int kViewCapacity = 500;
// Error 9 when the sample has more steps than the views hold.
void CheckViewCapacity(const qx::StepTable& table);

// The largest MAG of the sample, at least 0.
float LargestIntensity(const qx::StepTable& table);

// Row 24: number and name of the sample, coordinate system, the largest
// intensity in mA/m, then `tail`; in colour 5.
void PrintStatusLine(Canvas& canvas, const OrthexState& state, std::string_view core_name,
                     std::string_view tail);
// " 1.NRM  2.T100 ..." from the cursor on, without line ends.
void PrintStepList(Canvas& canvas, const qx::StepTable& table);
// The shown fit at the top left in colour 14: code, step range, directions,
// error angle or kappa and alpha95, angular height, constraints.
void PrintFitBlock(Canvas& canvas, const OrthexState& state, std::string_view nrm_first);
// "Option [? for HELP]:" in colour 14 at the text cursor.
void PrintPrompt(Canvas& canvas);

// "NRM" or the step's name after its number in the step list and fit block.
bool IsNrm(const qx::Step& step);

}  // namespace orthex
