#include "render/cairopage.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <variant>

#include "render/strokefont.h"

namespace qx::render {
namespace {

using hpgl::Box;
using hpgl::Fill;
using hpgl::Label;
using hpgl::Point;
using hpgl::Stroke;

constexpr double kUnitsPerMm = hpgl::kUnitsPerCm / 10;

// Sets the pen's colour and width when another pen comes.
class PenHolder {
 public:
  PenHolder(cairo_t* cr, const Pens& pens) : cr_(cr), pens_(pens) {}
  void Take(int pen) {
    if (pen == pen_) return;
    const Pen& p = pens_[pen];
    cairo_set_source_rgb(cr_, p.red, p.green, p.blue);
    cairo_set_line_width(cr_, p.width_mm * kUnitsPerMm);
    pen_ = pen;
  }

 private:
  cairo_t* cr_;
  const Pens& pens_;
  int pen_ = -1;
};

void AddLine(cairo_t* cr, const std::vector<Point>& points) {
  cairo_move_to(cr, points[0].x, points[0].y);
  // one point: a dot, which a round end draws on a line of no length
  if (points.size() == 1) cairo_line_to(cr, points[0].x, points[0].y);
  for (std::size_t i = 1; i < points.size(); ++i) cairo_line_to(cr, points[i].x, points[i].y);
}

void AddDots(cairo_t* cr, const std::vector<Point>& points) {
  for (const Point& p : points) {
    cairo_move_to(cr, p.x, p.y);
    cairo_line_to(cr, p.x, p.y);
  }
}

// A circle about a label's characters or one of them: the centre of the
// cells and a radius that holds every stroke, slanted or not.
struct Reach {
  Point centre;
  double radius;
};

Reach ReachOf(const Label& l, double first, double count) {
  const Point d = l.direction, n{-d.y, d.x};
  const double space = hpgl::kSpacePerWidth * l.width;
  const double along = space * (first + count / 2), across = l.height / 2;
  const double half_length = std::fabs(space) * count / 2 + std::fabs(l.width);
  const double half_height = std::fabs(l.height) * (0.5 + kGlyphBelow + kGlyphAbove);
  return {{l.origin.x + along * d.x + across * n.x, l.origin.y + along * d.y + across * n.y},
          half_length + half_height * (1 + std::fabs(l.slant))};
}

// How far the circle's centre is inside the box (negative: outside).
double Depth(const Reach& r, const Box& b) {
  return std::min({r.centre.x - b.left, b.right - r.centre.x, r.centre.y - b.bottom,
                   b.top - r.centre.y});
}

bool Outside(const Reach& r, const Box& b) {
  const double dx = std::max({b.left - r.centre.x, 0.0, r.centre.x - b.right});
  const double dy = std::max({b.bottom - r.centre.y, 0.0, r.centre.y - b.top});
  return std::hypot(dx, dy) > r.radius;
}

void AddGlyph(cairo_t* cr, const Label& l, const Glyph& glyph, Point cell) {
  const Point d = l.direction, n{-d.y, d.x};
  for (const auto& stroke : glyph.strokes) {
    for (std::size_t i = 0; i < stroke.size(); ++i) {
      const double v = stroke[i].y * l.height;
      const double u = stroke[i].x * l.width + l.slant * v;
      const double x = cell.x + u * d.x + v * n.x, y = cell.y + u * d.y + v * n.y;
      i == 0 ? cairo_move_to(cr, x, y) : cairo_line_to(cr, x, y);
    }
  }
}

enum class Fit { kOutside, kInside, kAcross };

// Where the label lies against its window.
Fit FitOf(const Label& l) {
  const Reach whole = ReachOf(l, 0, static_cast<double>(l.text.size()));
  if (Outside(whole, l.clip)) return Fit::kOutside;
  return Depth(whole, l.clip) < whole.radius ? Fit::kAcross : Fit::kInside;
}

// The strokes of the label's characters; across the window's edge only
// those whose cells reach into it.
void AddLabel(cairo_t* cr, const Label& l, Fit fit) {
  const double space = hpgl::kSpacePerWidth * l.width;
  for (std::size_t i = 0; i < l.text.size(); ++i) {
    const double k = static_cast<double>(i);
    if (fit == Fit::kAcross && Outside(ReachOf(l, k, 1), l.clip)) continue;
    const Point cell{l.origin.x + k * space * l.direction.x, l.origin.y + k * space * l.direction.y};
    AddGlyph(cr, l, GlyphOf(static_cast<unsigned char>(l.text[i])), cell);
  }
}

// What the lines of one path share: their pen and their dashes (cairo
// begins the dashes anew at each line of a path, at the offset given).
struct Ink {
  int pen = -1;
  const hpgl::Dashes* dashes = nullptr;  // none: solid
  bool Same(const Ink& other) const {
    if (pen != other.pen) return false;
    if (dashes == nullptr || other.dashes == nullptr) return dashes == other.dashes;
    return *dashes == *other.dashes;
  }
};

// Marks of the same ink in a row go into one path, stroked once; fills and
// labels across their window's edge go alone.
class Drawer {
 public:
  Drawer(cairo_t* cr, const Pens& pens) : cr_(cr), pen_(cr, pens) {}
  ~Drawer() { Flush(); }

  void operator()(const Stroke& s) {
    const bool solid = s.style.dots_only || s.style.dashes.lengths.empty();
    Batch({s.pen, solid ? nullptr : &s.style.dashes});
    if (s.style.dots_only)
      AddDots(cr_, s.points);
    else
      AddLine(cr_, s.points);
  }
  void operator()(const Label& l) {
    const Fit fit = FitOf(l);
    if (fit == Fit::kOutside) return;
    if (fit == Fit::kInside) {
      Batch({l.pen, nullptr});
      AddLabel(cr_, l, fit);
      return;
    }
    Alone(l.pen);
    cairo_save(cr_);
    cairo_rectangle(cr_, l.clip.left, l.clip.bottom, l.clip.width(), l.clip.height());
    cairo_clip(cr_);
    AddLabel(cr_, l, fit);
    cairo_stroke(cr_);
    cairo_restore(cr_);
  }
  void operator()(const Fill& f) {
    Alone(f.pen);
    cairo_rectangle(cr_, f.box.left, f.box.bottom, f.box.width(), f.box.height());
    cairo_fill(cr_);
  }

 private:
  void Batch(const Ink& ink) {
    if (ink.Same(batch_)) return;
    Flush();
    pen_.Take(ink.pen);
    if (ink.dashes != nullptr)
      cairo_set_dash(cr_, ink.dashes->lengths.data(), static_cast<int>(ink.dashes->lengths.size()),
                     ink.dashes->offset);
    batch_ = ink;
  }
  void Alone(int pen) {
    Flush();
    pen_.Take(pen);
  }
  void Flush() {
    if (batch_.pen < 0) return;
    cairo_stroke(cr_);
    if (batch_.dashes != nullptr) cairo_set_dash(cr_, nullptr, 0, 0);
    batch_ = {};
  }

  cairo_t* cr_;
  PenHolder pen_;
  Ink batch_;  // of the path not yet stroked
};

}  // namespace

void PlaceSheet(cairo_t* cr, const SheetPlace& place) {
  cairo_identity_matrix(cr);
  cairo_translate(cr, place.left, place.top);
  cairo_scale(cr, place.scale, -place.scale);
  cairo_translate(cr, -hpgl::kSheet.left, -hpgl::kSheet.top);
}

void DrawPage(cairo_t* cr, const hpgl::Page& page, const Pens& pens) {
  cairo_save(cr);
  cairo_new_path(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  {
    Drawer drawer(cr, pens);
    for (const hpgl::Mark& mark : page.marks) std::visit(drawer, mark);
  }
  cairo_restore(cr);
}

}  // namespace qx::render
