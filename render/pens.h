// The pens in the plotter's carousel: the colour and width of the line each
// pen number draws. By default a carousel of eight fibre-tip pens in the
// usual order of colours (1 black, 2 red, 3 green, 4 blue, 5 cyan,
// 6 magenta, 7 yellow, all 0.3 mm) and a wide black pen (8, 0.7 mm).
#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace qx::render {

struct Pen {
  double red = 0, green = 0, blue = 0;  // 0 to 1
  double width_mm = 0.3;
  friend bool operator==(const Pen&, const Pen&) = default;
};

class Pens {
 public:
  // The carousel described above.
  Pens();
  // Pen n (1 and up); the numbers past the last pen go round the carousel
  // again, as the stalls of a plotter were numbered.
  const Pen& operator[](int n) const;
  void Set(int n, const Pen& pen);
  int count() const { return static_cast<int>(pens_.size()); }

 private:
  std::vector<Pen> pens_;
};

// The largest pen number a pen file may set.
inline constexpr int kLastPen = 255;

// A pen file: one pen a line, "number colour width", the colour a name
// (black, red, green, blue, cyan, magenta, yellow, brown, orange, grey,
// white) or #rrggbb, the width in mm; a line that begins with "#", and
// what follows "#" after the width, are comments. The pens it
// does not name stay the carousel's. A line that is none of these gives
// its number and what it should hold.
std::variant<Pens, std::string> ReadPens(std::string_view text);

}  // namespace qx::render
