// What a page's marks are drawn on: the one walk through the marks (which
// lines go into one path, where each character's strokes lie, which labels
// need their window) and the few things a surface must do for it. The
// surfaces are cairo's (SVG, the preview), the PDF writer and the raster
// of the PNG.
#pragma once

#include <cstddef>
#include <vector>

#include "hpgl/page.h"
#include "render/pens.h"

namespace qx::render {

inline constexpr double kUnitsPerMm = hpgl::kUnitsPerCm / 10;

// A surface in plotter units. Lines have round ends and round joins, as a
// fibre tip leaves them; a line of no length is a dot.
class Canvas {
 public:
  virtual ~Canvas() = default;
  // A new path drawn with the pen and the dashes (none: solid), which
  // begin anew at the start of each of its lines at their offset.
  virtual void BeginPath(const Pen& pen, const hpgl::Dashes* dashes) = 0;
  virtual void MoveTo(hpgl::Point p) = 0;
  virtual void LineTo(hpgl::Point p) = 0;
  // Draws the path's lines as one: where they cross, the ink is laid once.
  virtual void StrokePath() = 0;
  // Only what lies in the box is drawn, until EndClip.
  virtual void BeginClip(const hpgl::Box& box) = 0;
  virtual void EndClip() = 0;
  virtual void FillBox(const Pen& pen, const hpgl::Box& box) = 0;
};

// Draws the page's marks in their order. Marks of the same ink in a row
// go into one path, stroked once; fills and labels across their window's
// edge go alone.
void DrawMarks(Canvas& canvas, const hpgl::Page& page, const Pens& pens);

// What the lines of one path share: their pen and their dashes.
struct Ink {
  int pen = -1;                          // -1: no path
  const hpgl::Dashes* dashes = nullptr;  // none: solid
  bool Same(const Ink& other) const {
    if (pen != other.pen) return false;
    if (dashes == nullptr || other.dashes == nullptr) return dashes == other.dashes;
    return *dashes == *other.dashes;
  }
};

// A run of a page's marks, and about how many points it has to draw (a
// label's character counted as a few).
struct MarkPart {
  std::size_t first = 0, end = 0, work = 0;
};

// The page's marks in parts of about `work` points each, at most `most`
// of them: set by the page alone.
std::vector<MarkPart> MarkParts(const hpgl::Page& page, std::size_t work, std::size_t most);

// Draws a part of the page's marks as DrawMarks draws them in the whole
// page: the path the marks before it leave open, if any, is begun anew
// first (and true returned), the path open at its end is left to the
// next part, stroked only after the page's last mark. The parts drawn one
// after the other on one canvas draw what DrawMarks does; drawn on
// canvases of their own, they can be drawn at once and put together.
bool DrawMarks(Canvas& canvas, const hpgl::Page& page, const Pens& pens, const MarkPart& part);

// The ink of the last path the marks before `end` began outside a label's
// window: what a surface that keeps its pen and dashes from one path to
// the next has set when the marks from `end` are drawn.
Ink LastInkBefore(const hpgl::Page& page, std::size_t end);

}  // namespace qx::render
