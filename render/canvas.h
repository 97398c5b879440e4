// What a page's marks are drawn on: the one walk through the marks (which
// lines go into one path, where each character's strokes lie, which labels
// need their window) and the few things a surface must do for it. The
// surfaces are cairo's (SVG, the preview), the PDF writer and the raster
// of the PNG.
#pragma once

#include <cstddef>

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

// Draws the page's marks from `first` to `end` as DrawMarks draws them in
// the whole page: the path the marks before them leave open, if any, is
// begun anew first, and true returned, so that the marks of a page can be
// drawn in parts on canvases of their own and the parts put together.
bool DrawMarks(Canvas& canvas, const hpgl::Page& page, const Pens& pens, std::size_t first, std::size_t end);

}  // namespace qx::render
