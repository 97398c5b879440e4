#include "render/canvas.h"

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

void AddLine(Canvas& canvas, const std::vector<Point>& points) {
  canvas.MoveTo(points[0]);
  // one point: a dot, which a round end draws on a line of no length
  if (points.size() == 1) canvas.LineTo(points[0]);
  for (std::size_t i = 1; i < points.size(); ++i) canvas.LineTo(points[i]);
}

void AddDots(Canvas& canvas, const std::vector<Point>& points) {
  for (const Point& p : points) {
    canvas.MoveTo(p);
    canvas.LineTo(p);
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

void AddGlyph(Canvas& canvas, const Label& l, const Glyph& glyph, Point cell) {
  const Point d = l.direction, n{-d.y, d.x};
  for (const auto& stroke : glyph.strokes) {
    for (std::size_t i = 0; i < stroke.size(); ++i) {
      const double v = stroke[i].y * l.height;
      const double u = stroke[i].x * l.width + l.slant * v;
      const Point p{cell.x + u * d.x + v * n.x, cell.y + u * d.y + v * n.y};
      i == 0 ? canvas.MoveTo(p) : canvas.LineTo(p);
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
void AddLabel(Canvas& canvas, const Label& l, Fit fit) {
  const double space = hpgl::kSpacePerWidth * l.width;
  for (std::size_t i = 0; i < l.text.size(); ++i) {
    const double k = static_cast<double>(i);
    if (fit == Fit::kAcross && Outside(ReachOf(l, k, 1), l.clip)) continue;
    const Point cell{l.origin.x + k * space * l.direction.x, l.origin.y + k * space * l.direction.y};
    AddGlyph(canvas, l, GlyphOf(static_cast<unsigned char>(l.text[i])), cell);
  }
}

Ink InkOf(const Stroke& s) {
  const bool solid = s.style.dots_only || s.style.dashes.lengths.empty();
  return {s.pen, solid ? nullptr : &s.style.dashes};
}

// The ink of the last path the marks before `end` began outside a label's
// window, none before any. When `open` is asked, also none when a fill or
// a label across its window came after it: they are drawn alone, so that
// path is stroked.
Ink InkBefore(const std::vector<hpgl::Mark>& marks, std::size_t end, bool open) {
  for (std::size_t i = end; i-- > 0;) {
    if (const auto* stroke = std::get_if<Stroke>(&marks[i])) return InkOf(*stroke);
    const auto* label = std::get_if<Label>(&marks[i]);
    // a fill is drawn alone, as a label across its window is
    const Fit fit = label != nullptr ? FitOf(*label) : Fit::kAcross;
    if (fit == Fit::kInside) return {label->pen, nullptr};
    if (fit == Fit::kAcross && open) return {};
  }
  return {};
}

class Drawer {
 public:
  Drawer(Canvas& canvas, const Pens& pens) : canvas_(canvas), pens_(pens) {}
  ~Drawer() { Flush(); }

  // Goes on with a path of that ink.
  void Open(const Ink& ink) { Batch(ink); }
  // Leaves the path open, not stroked: the marks after it go on with it.
  void LeaveOpen() { batch_ = {}; }

  void operator()(const Stroke& s) {
    Batch(InkOf(s));
    if (s.style.dots_only)
      AddDots(canvas_, s.points);
    else
      AddLine(canvas_, s.points);
  }
  void operator()(const Label& l) {
    const Fit fit = FitOf(l);
    if (fit == Fit::kOutside) return;
    if (fit == Fit::kInside) {
      Batch({l.pen, nullptr});
      AddLabel(canvas_, l, fit);
      return;
    }
    Flush();
    canvas_.BeginClip(l.clip);
    canvas_.BeginPath(pens_[l.pen], nullptr);
    AddLabel(canvas_, l, fit);
    canvas_.StrokePath();
    canvas_.EndClip();
  }
  void operator()(const Fill& f) {
    Flush();
    canvas_.FillBox(pens_[f.pen], f.box);
  }

 private:
  void Batch(const Ink& ink) {
    if (ink.Same(batch_)) return;
    Flush();
    canvas_.BeginPath(pens_[ink.pen], ink.dashes);
    batch_ = ink;
  }
  void Flush() {
    if (batch_.pen < 0) return;
    canvas_.StrokePath();
    batch_ = {};
  }

  Canvas& canvas_;
  const Pens& pens_;
  Ink batch_;  // of the path not yet stroked
};

std::size_t WorkOf(const hpgl::Mark& mark) {
  if (const auto* stroke = std::get_if<Stroke>(&mark)) return stroke->points.size() + 1;
  if (const auto* label = std::get_if<Label>(&mark)) return label->text.size() * 8 + 1;
  return 1;
}

}  // namespace

void DrawMarks(Canvas& canvas, const hpgl::Page& page, const Pens& pens) {
  Drawer drawer(canvas, pens);
  for (const hpgl::Mark& mark : page.marks) std::visit(drawer, mark);
}

std::vector<MarkPart> MarkParts(const hpgl::Page& page, std::size_t work, std::size_t most) {
  const std::vector<hpgl::Mark>& marks = page.marks;
  std::size_t total = 0;
  for (const hpgl::Mark& mark : marks) total += WorkOf(mark);
  const std::size_t count = std::clamp<std::size_t>(total / std::max<std::size_t>(work, 1), 1, std::max<std::size_t>(most, 1));
  std::vector<MarkPart> parts{{0, 0, 0}};
  for (std::size_t i = 0, done = 0; i < marks.size(); ++i) {
    const std::size_t w = WorkOf(marks[i]);
    parts.back().end = i + 1;
    parts.back().work += w;
    done += w;
    if (done * count >= total * parts.size() && parts.size() < count && i + 1 < marks.size())
      parts.push_back({i + 1, i + 1, 0});
  }
  return parts;
}

bool DrawMarks(Canvas& canvas, const hpgl::Page& page, const Pens& pens, const MarkPart& part) {
  Drawer drawer(canvas, pens);
  const Ink open = InkBefore(page.marks, part.first, true);
  if (open.pen >= 0) drawer.Open(open);
  for (std::size_t i = part.first; i < part.end; ++i) std::visit(drawer, page.marks[i]);
  if (part.end < page.marks.size()) drawer.LeaveOpen();
  return open.pen >= 0;
}

Ink LastInkBefore(const hpgl::Page& page, std::size_t end) { return InkBefore(page.marks, end, false); }

}  // namespace qx::render
