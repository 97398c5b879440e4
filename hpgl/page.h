// What a plot file draws, page by page, in plotter units (400 per cm): pen
// lines, labels and filled rectangles in the order the plotter drew them,
// each with its pen and the window it was clipped to. The sheet is A4
// across (29.7 x 21 cm) with the plotter's default drawing area P1 (250,
// 279), P2 (10250, 7479) in its middle, as the plot files of these programs
// were laid out for it.
#pragma once

#include <string>
#include <variant>
#include <vector>

namespace qx::hpgl {

inline constexpr double kUnitsPerCm = 400;

struct Point {
  double x = 0, y = 0;
  friend bool operator==(const Point&, const Point&) = default;
};

// A rectangle, left <= right and bottom <= top.
struct Box {
  double left = 0, bottom = 0, right = 0, top = 0;
  double width() const { return right - left; }
  double height() const { return top - bottom; }
  bool Contains(Point p) const { return p.x >= left && p.x <= right && p.y >= bottom && p.y <= top; }
  friend bool operator==(const Box&, const Box&) = default;
};

// The A4 sheet in plotter units: the plotter's limits, beyond which nothing
// is drawn.
inline constexpr Box kSheet{-690, -321, 11190, 8079};

// A dash pattern: lengths in plotter units, alternately drawn and left,
// the first drawn; a drawn length of 0 is a dot.
struct Dashes {
  std::vector<double> lengths;
  double offset = 0;  // how far into the pattern the line begins
  friend bool operator==(const Dashes&, const Dashes&) = default;
};

// Line type 0 marks the points of a line with a dot and draws nothing
// between them; the others draw with their dashes (none: solid).
struct LineStyle {
  bool dots_only = false;
  Dashes dashes;
  friend bool operator==(const LineStyle&, const LineStyle&) = default;
};

// A line drawn with the pen down; one point is a dot.
struct Stroke {
  int pen = 1;
  LineStyle style;
  std::vector<Point> points;
};

// A run of characters along one line: the first one's cell has its lower
// left corner at `origin`, each next one is a character space further
// along `direction`. Characters are `width` wide and `height` high, leaning
// by `slant` (the tangent of the slant angle) along the direction.
struct Label {
  int pen = 1;
  Box clip;  // what of it may be drawn
  Point origin;
  Point direction{1, 0};  // of length 1
  double width = 0, height = 0, slant = 0;
  std::string text;  // printable characters only (code page 437)
};

// A filled rectangle, already clipped.
struct Fill {
  int pen = 1;
  Box box;
};

using Mark = std::variant<Stroke, Label, Fill>;

struct Page {
  std::vector<Mark> marks;
};

// One character space of a label along its direction, and one line across.
inline constexpr double kSpacePerWidth = 1.5;
inline constexpr double kLinePerHeight = 2.0;

}  // namespace qx::hpgl
