#include "hpgl/interpreter.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <optional>

#include "hpgl/clip.h"

namespace qx::hpgl {
namespace {

constexpr double kDegree = std::numbers::pi / 180;
// Positions and sizes are kept within this magnitude: far beyond the sheet,
// and still finite whatever a scale makes of the numbers.
constexpr double kFarthest = 1e9;
// HP-GL's range of character sizes (cm) and slants.
constexpr double kLargestSize = 128;

constexpr Point kDefaultP1{250, 279}, kDefaultP2{10250, 7479};

double Limit(double v, double most) { return std::clamp(v, -most, most); }
Point Limit(Point p) { return {Limit(p.x, kFarthest), Limit(p.y, kFarthest)}; }
Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
Point operator*(double k, Point a) { return {k * a.x, k * a.y}; }
double Dot(Point a, Point b) { return a.x * b.x + a.y * b.y; }
Point Normal(Point d) { return {-d.y, d.x}; }  // a quarter turn to the left

// The dash patterns of the line types, in percent of the pattern length,
// drawn first, then left, and so on; 0 drawn is a dot. Types 7 and 8 are
// HP-GL/2's.
const std::vector<double>* PatternOf(int type) {
  static const std::vector<double> patterns[] = {
      {0, 100},                   // 1: a dot at the start of each pattern
      {50, 50},                   // 2
      {70, 30},                   // 3
      {80, 10, 0, 10},            // 4: dash and dot
      {70, 10, 10, 10},           // 5: long and short dash
      {50, 10, 10, 10, 10, 10},   // 6: long and two short dashes
      {70, 10, 0, 10, 0, 10},     // 7: dash and two dots
      {50, 10, 10, 10, 0, 10, 0, 10}};  // 8
  const int n = std::abs(type);
  return n >= 1 && n <= 8 ? &patterns[n - 1] : nullptr;
}

// The cosine and sine of the angle at the end of each chord of an arc,
// kept for the next arc of the same sweep and number of chords: the
// circles of a plot are mostly alike.
class ArcTurns {
 public:
  const std::vector<Point>& Of(double sweep, int chords) {
    if (std::bit_cast<std::uint64_t>(sweep) != sweep_ || chords != chords_) {
      sweep_ = std::bit_cast<std::uint64_t>(sweep);
      chords_ = chords;
      turns_.clear();
      for (int k = 1; k <= chords; ++k) {
        const double a = sweep * kDegree * k / chords;
        turns_.push_back({std::cos(a), std::sin(a)});
      }
    }
    return turns_;
  }

 private:
  std::uint64_t sweep_ = 0;  // the bits of the sweep, so that -0 is not 0
  int chords_ = 0;
  std::vector<Point> turns_;  // cosine, sine
};

// The points of an arc about `centre` from `start`, turning `sweep` degrees
// in chords of at most `chord` degrees; the first point is `start`.
std::vector<Point> ArcPoints(Point centre, Point start, double sweep, double chord,
                             ArcTurns& turns) {
  chord = std::clamp(std::fabs(chord), 0.5, 180.0);
  sweep = Limit(sweep, 360);
  const int chords = std::max(1, static_cast<int>(std::ceil(std::fabs(sweep) / chord - 1e-9)));
  const Point r = start - centre;
  const std::vector<Point>& ends = turns.Of(sweep, chords);
  std::vector<Point> points;
  points.reserve(ends.size() + 1);
  points.push_back(start);
  for (const Point& turn : ends)
    points.push_back(centre + Point{r.x * turn.x - r.y * turn.y, r.x * turn.y + r.y * turn.x});
  return points;
}

// What SC set: off, or the user window mapped onto P1-P2 (anisotropic,
// isotropic, or by factors).
struct Scaling {
  bool on = false;
  std::vector<double> numbers;  // as given, so that a new IP maps them anew
  double sx = 1, ox = 0, sy = 1, oy = 0;
};

// A size or direction given in cm or plotter terms, or relative to P1-P2.
struct Relative {
  bool relative = true;
  double a = 0, b = 0;
};

class Interpreter {
 public:
  // Room for `marks` marks on the first page, so that a big page is not
  // moved again and again as it grows.
  explicit Interpreter(std::size_t marks) {
    drawing_.pages.emplace_back().marks.reserve(marks);
    Initialize();
  }

  // The drawing once every command is done.
  Drawing Finish(const ReadFaults& faults) {
    drawing_.faults = faults;
    EndLine();
    // the sheet a last PG ejects holds nothing
    if (drawing_.pages.size() > 1 && page().marks.empty()) drawing_.pages.pop_back();
    return std::move(drawing_);
  }

 private:
  using Handler = void (Interpreter::*)(const Command&);
  struct Entry {
    std::string_view name;
    Handler handler;
  };
  // The handler of each mnemonic, found in one step: a plot file holds
  // hundreds of thousands of commands.
  static constexpr int Slot(char a, char b) { return (a - 'A') * 26 + (b - 'A'); }
  using Table = std::array<Handler, 26 * 26>;
  static const Table& Handlers() {
    static constexpr Entry kCommands[] = {
        {"IN", &Interpreter::In}, {"DF", &Interpreter::Df}, {"IP", &Interpreter::Ip},
        {"SC", &Interpreter::Sc}, {"IW", &Interpreter::Iw}, {"SP", &Interpreter::Sp},
        {"PU", &Interpreter::Pu}, {"PD", &Interpreter::Pd}, {"PA", &Interpreter::Pa},
        {"PR", &Interpreter::Pr}, {"LT", &Interpreter::Lt}, {"CI", &Interpreter::Ci},
        {"AA", &Interpreter::Aa}, {"AR", &Interpreter::Ar}, {"EA", &Interpreter::Ea},
        {"ER", &Interpreter::Er}, {"RA", &Interpreter::Ra}, {"RR", &Interpreter::Rr},
        {"XT", &Interpreter::Xt}, {"YT", &Interpreter::Yt}, {"TL", &Interpreter::Tl},
        {"LB", &Interpreter::Lb}, {"CP", &Interpreter::Cp}, {"SI", &Interpreter::Si},
        {"SR", &Interpreter::Sr}, {"DI", &Interpreter::Di}, {"DR", &Interpreter::Dr},
        {"SL", &Interpreter::Sl}, {"SM", &Interpreter::Sm}, {"DT", &Interpreter::Nothing},
        {"VS", &Interpreter::Nothing}, {"PG", &Interpreter::Pg}};
    static const Table table = [] {
      Table t{};
      for (const Entry& e : kCommands) t[static_cast<std::size_t>(Slot(e.name[0], e.name[1]))] = e.handler;
      return t;
    }();
    return table;
  }

 public:
  void Do(const Command& c) {
    // the moves, most of a plot's commands, called straight
    switch (Slot(c.name[0], c.name[1])) {
      case Slot('P', 'A'): return Pa(c);
      case Slot('P', 'D'): return Pd(c);
      case Slot('P', 'U'): return Pu(c);
      default: break;
    }
    const Handler handler = Handlers()[static_cast<std::size_t>(Slot(c.name[0], c.name[1]))];
    if (handler == nullptr) {
      ++drawing_.skipped[c.Name()];
      return;
    }
    (this->*handler)(c);
  }

 private:
  void Refuse() { ++drawing_.refused; }
  Page& page() { return drawing_.pages.back(); }

  // ---- Set-up ---------------------------------------------------------------

  void Initialize() {
    Defaults();
    p1_ = kDefaultP1;
    p2_ = kDefaultP2;
    pen_down_ = false;
    MoveTo({0, 0});
  }

  void Defaults() {
    EndLine();
    absolute_ = true;
    scaling_ = {};
    window_ = kSheet;
    line_type_ = 0;
    solid_ = true;
    travelled_ = 0;
    pattern_percent_ = 4;
    pattern_mm_ = false;
    size_ = {true, 0.75, 1.5};
    direction_ = {false, 1, 0};
    slant_ = 0;
    symbol_.clear();
    tick_up_ = tick_down_ = 0.5;
  }

  void In(const Command&) { Initialize(); }
  void Df(const Command&) { Defaults(); }
  void Nothing(const Command&) {}

  void Ip(const Command& c) {
    const auto& n = c.numbers;
    EndLine();
    if (n.empty()) {
      p1_ = kDefaultP1;
      p2_ = kDefaultP2;
    } else if (n.size() >= 4) {
      p1_ = Limit({n[0], n[1]});
      p2_ = Limit({n[2], n[3]});
    } else if (n.size() >= 2) {
      const Point moved = Limit({n[0], n[1]});
      p2_ = Limit(p2_ + (moved - p1_));
      p1_ = moved;
    } else {
      return Refuse();
    }
    MapScale();
  }

  void Sc(const Command& c) {
    if (c.numbers.empty()) {
      scaling_ = {};
      return;
    }
    const Scaling before = scaling_;
    scaling_.numbers = c.numbers;
    if (!MapScale()) {
      scaling_ = before;
      Refuse();
    }
  }

  // The transform of the SC numbers onto the present P1 and P2; false when
  // they make none (a window of no width, too few numbers, a factor of 0).
  bool MapScale() {
    if (scaling_.numbers.empty()) return true;
    const auto& n = scaling_.numbers;
    if (n.size() < 4) return false;
    const int type = n.size() > 4 ? static_cast<int>(n[4]) : 0;
    Scaling& s = scaling_;
    if (type == 2) {  // factors: user (n0, n2) at P1, n1 and n3 plotter units per user unit
      if (n[1] == 0 || n[3] == 0) return false;
      s = {true, n, n[1], p1_.x - n[0] * n[1], n[3], p1_.y - n[2] * n[3]};
      return true;
    }
    if (n[1] == n[0] || n[3] == n[2]) return false;
    double sx = (p2_.x - p1_.x) / (n[1] - n[0]);
    double sy = (p2_.y - p1_.y) / (n[3] - n[2]);
    double ox = p1_.x, oy = p1_.y;
    if (type == 1) {  // the same scale both ways, the window placed by n5 and n6 percent
      const double k = std::min(std::fabs(sx), std::fabs(sy));
      const double left = n.size() > 5 ? n[5] : 50, bottom = n.size() > 6 ? n[6] : 50;
      ox += (std::fabs(sx) - k) * std::fabs(n[1] - n[0]) * left / 100;
      oy += (std::fabs(sy) - k) * std::fabs(n[3] - n[2]) * bottom / 100;
      sx = std::copysign(k, sx);
      sy = std::copysign(k, sy);
    }
    s = {true, n, sx, ox - n[0] * sx, sy, oy - n[2] * sy};
    return true;
  }

  // IW in plotter units; IW; the whole sheet.
  void Iw(const Command& c) {
    const auto& n = c.numbers;
    EndLine();
    if (n.empty()) {
      window_ = kSheet;
      return;
    }
    if (n.size() < 4) return Refuse();
    const Box asked{std::min(n[0], n[2]), std::min(n[1], n[3]), std::max(n[0], n[2]),
                    std::max(n[1], n[3])};
    window_ = {std::max(asked.left, kSheet.left), std::max(asked.bottom, kSheet.bottom),
               std::min(asked.right, kSheet.right), std::min(asked.top, kSheet.top)};
    if (window_.left > window_.right || window_.bottom > window_.top)
      window_ = {kSheet.left, kSheet.bottom, kSheet.left, kSheet.bottom};
  }

  void Sp(const Command& c) {
    EndLine();
    pen_ = c.numbers.empty() ? 0 : static_cast<int>(Limit(c.numbers[0], 1e6));
    travelled_ = 0;
    RestartLine();
  }

  void Pg(const Command&) {
    EndLine();
    if (!page().marks.empty()) drawing_.pages.emplace_back();
  }

  // ---- Moves ----------------------------------------------------------------

  Point ToPlotter(double x, double y) const {
    if (!scaling_.on) return Limit({x, y});
    return Limit({scaling_.sx * x + scaling_.ox, scaling_.sy * y + scaling_.oy});
  }
  Point ToPlotterMove(double dx, double dy) const {
    if (!scaling_.on) return Limit({dx, dy});
    return Limit({scaling_.sx * dx, scaling_.sy * dy});
  }
  Point Target(double a, double b, bool absolute) const {
    return absolute ? ToPlotter(a, b) : Limit(position_ + ToPlotterMove(a, b));
  }

  void Pu(const Command& c) {
    pen_down_ = false;
    EndLine();
    Moves(c);
  }
  void Pd(const Command& c) {
    if (!pen_down_) StartLine();
    pen_down_ = true;
    Moves(c);
  }
  void Pa(const Command& c) {
    absolute_ = true;
    Moves(c);
  }
  void Pr(const Command& c) {
    absolute_ = false;
    Moves(c);
  }

  void Moves(const Command& c) {
    const auto& n = c.numbers;
    if (n.size() % 2 != 0) Refuse();
    for (std::size_t i = 0; i + 1 < n.size(); i += 2) {
      MoveTo(Target(n[i], n[i + 1], absolute_));
      Symbol();
    }
  }

  // The pen to p, drawing when it is down; p is the new carriage-return point.
  void MoveTo(Point p) {
    if (pen_down_) {
      if (line_.empty()) StartLine();
      line_.push_back(p);
    }
    position_ = p;
    return_point_ = p;
  }

  void Ci(const Command& c) {
    if (c.numbers.empty()) return Refuse();
    const double radius = ToPlotterMove(c.numbers[0], 0).x;
    const double chord = c.numbers.size() > 1 ? c.numbers[1] : 5;
    DrawApart(ArcPoints(position_, position_ + Point{radius, 0}, 360, chord, arc_turns_));
  }

  void Aa(const Command& c) { Arc(c, true); }
  void Ar(const Command& c) { Arc(c, false); }

  void Arc(const Command& c, bool absolute) {
    const auto& n = c.numbers;
    if (n.size() < 3) return Refuse();
    const Point centre = Target(n[0], n[1], absolute);
    const std::vector<Point> points =
        ArcPoints(centre, position_, n[2], n.size() > 3 ? n[3] : 5, arc_turns_);
    for (std::size_t i = 1; i < points.size(); ++i) MoveTo(points[i]);
  }

  void Ea(const Command& c) { Rectangle(c, true, false); }
  void Er(const Command& c) { Rectangle(c, false, false); }
  void Ra(const Command& c) { Rectangle(c, true, true); }
  void Rr(const Command& c) { Rectangle(c, false, true); }

  // The rectangle from the pen to the corner given: its edge drawn, or its
  // inside filled; the pen stays where it was.
  void Rectangle(const Command& c, bool absolute, bool fill) {
    if (c.numbers.size() < 2) return Refuse();
    const Point a = position_, b = Target(c.numbers[0], c.numbers[1], absolute);
    if (!fill) return DrawApart({a, {b.x, a.y}, b, {a.x, b.y}, a});
    EndLine();
    const Box box{std::max(std::min(a.x, b.x), window_.left),
                  std::max(std::min(a.y, b.y), window_.bottom),
                  std::min(std::max(a.x, b.x), window_.right),
                  std::min(std::max(a.y, b.y), window_.top)};
    if (pen_ > 0 && box.left <= box.right && box.bottom <= box.top)
      page().marks.emplace_back(Fill{pen_, box});
    RestartLine();
  }

  void Tl(const Command& c) {
    const auto& n = c.numbers;
    tick_up_ = n.empty() ? 0.5 : Limit(n[0], kLargestSize);
    tick_down_ = n.empty() ? 0.5 : n.size() > 1 ? Limit(n[1], kLargestSize) : 0;
  }

  // A tick through the pen, across the line it marks: XT upright, YT lying.
  void Xt(const Command&) { Tick({0, p2_.y - p1_.y}); }
  void Yt(const Command&) { Tick({p2_.x - p1_.x, 0}); }
  void Tick(Point span) {
    DrawApart({position_ + (tick_up_ / 100) * span, position_ - (tick_down_ / 100) * span});
  }

  // A line of its own (a circle, a rectangle's edge, a tick) with the pen down
  // whatever its state; the line being drawn goes on afterwards.
  void DrawApart(std::vector<Point> points) {
    EndLine();
    line_ = std::move(points);
    EndLine();
    RestartLine();
  }

  void RestartLine() {
    if (pen_down_) StartLine();
  }

  // A new line from the pen, with room for the one move most lines are.
  void StartLine() {
    line_.clear();
    line_.reserve(2);
    line_.push_back(position_);
  }

  // ---- Lines ----------------------------------------------------------------

  void Lt(const Command& c) {
    const auto& n = c.numbers;
    EndLine();
    travelled_ = 0;
    if (n.empty()) {
      solid_ = true;
      return;
    }
    const int type = static_cast<int>(Limit(n[0], 1e6));
    if (type != 0 && PatternOf(type) == nullptr) return Refuse();
    if (n.size() > 1) {
      if (n[1] <= 0) return Refuse();
      pattern_percent_ = Limit(n[1], kLargestSize);
      pattern_mm_ = n.size() > 2 && n[2] == 1;
    }
    solid_ = false;
    line_type_ = type;
  }

  double PatternLength() const {
    if (pattern_mm_) return pattern_percent_ * kUnitsPerCm / 10;
    return pattern_percent_ / 100 * std::hypot(p2_.x - p1_.x, p2_.y - p1_.y);
  }

  // The line drawn so far, clipped, as strokes with the present line type.
  void EndLine() {
    std::vector<Point> line = std::move(line_);
    line_.clear();
    if (line.empty() || pen_ <= 0) return;
    if (!solid_ && line_type_ == 0) return Dots(line);
    if (!solid_ && line_type_ < 0) {
      for (std::size_t i = 1; i < line.size(); ++i) AddStrokes({line[i - 1], line[i]}, true);
      if (line.size() == 1) AddStrokes(std::move(line), true);
      return;
    }
    AddStrokes(std::move(line), false);
  }

  void Dots(const std::vector<Point>& line) {
    Stroke dots{pen_, {true, {}}, {}};
    for (const Point& p : line)
      if (window_.Contains(p)) dots.points.push_back(p);
    if (!dots.points.empty()) page().marks.emplace_back(std::move(dots));
  }

  // Each visible piece of the line, with the dashes where the pattern stands
  // at its start; an adaptive pattern is stretched to end whole at the end
  // of the line.
  void AddStrokes(std::vector<Point> line, bool adaptive) {
    if (solid_) {
      ClipLine(std::move(line), window_, pieces_);
      for (LinePiece& piece : pieces_)
        page().marks.emplace_back(Stroke{pen_, {}, std::move(piece.points)});
      return;
    }
    const double length = LineLength(line);
    double pattern = std::max(PatternLength(), 1e-3);
    if (adaptive && length > 0) pattern = length / std::max(1.0, std::round(length / pattern));
    const std::vector<double>& percents = *PatternOf(line_type_);
    Dashes dashes;
    dashes.lengths.reserve(percents.size());
    for (double percent : percents) dashes.lengths.push_back(percent / 100 * pattern);
    ClipLine(std::move(line), window_, pieces_);
    for (std::size_t i = 0; i < pieces_.size(); ++i) {
      // the last piece takes the dashes, the others a copy
      Stroke stroke{pen_, {false, i + 1 < pieces_.size() ? dashes : std::move(dashes)},
                    std::move(pieces_[i].points)};
      if (!adaptive) stroke.style.dashes.offset = std::fmod(travelled_ + pieces_[i].start, pattern);
      page().marks.emplace_back(std::move(stroke));
    }
    if (!adaptive) travelled_ += length;
  }

  // ---- Labels ---------------------------------------------------------------

  // The character size in plotter units.
  Point Size() const {
    if (!size_.relative) return kUnitsPerCm * Point{size_.a, size_.b};
    return {size_.a / 100 * (p2_.x - p1_.x), size_.b / 100 * (p2_.y - p1_.y)};
  }
  Point Direction() const {
    Point d{direction_.a, direction_.b};
    if (direction_.relative) d = {d.x * (p2_.x - p1_.x), d.y * (p2_.y - p1_.y)};
    const double length = std::hypot(d.x, d.y);
    return length > 0 ? (1 / length) * d : Point{1, 0};
  }
  Point Space() const { return (kSpacePerWidth * Size().x) * Direction(); }
  Point LineDown() const { return (-kLinePerHeight * Size().y) * Normal(Direction()); }

  void Si(const Command& c) { SetSize(c, false, 0.19, 0.27); }
  void Sr(const Command& c) { SetSize(c, true, 0.75, 1.5); }
  void SetSize(const Command& c, bool relative, double width, double height) {
    const auto& n = c.numbers;
    if (n.size() == 1) return Refuse();
    if (n.size() >= 2) {
      width = Limit(n[0], kLargestSize);
      height = Limit(n[1], kLargestSize);
    }
    size_ = {relative, width, height};
  }

  void Di(const Command& c) { SetDirection(c, false); }
  void Dr(const Command& c) { SetDirection(c, true); }
  void SetDirection(const Command& c, bool relative) {
    const auto& n = c.numbers;
    if (n.empty()) {
      direction_ = {false, 1, 0};
      return;
    }
    if (n.size() < 2 || (n[0] == 0 && n[1] == 0)) return Refuse();
    direction_ = {relative, n[0], n[1]};
  }

  void Sl(const Command& c) { slant_ = c.numbers.empty() ? 0 : Limit(c.numbers[0], kLargestSize); }
  void Sm(const Command& c) { symbol_ = c.text; }

  // "CP spaces, lines", or "CP;": back to the carriage-return point's column
  // and one line down.
  void Cp(const Command& c) {
    const auto& n = c.numbers;
    if (n.size() == 1) return Refuse();
    if (n.empty()) {
      CarriageReturn();
      position_ = Limit(position_ + LineDown());
      return;
    }
    position_ = Limit(position_ + Limit(n[0], kFarthest) * Space() -
                      Limit(n[1], kFarthest) * LineDown());
    RestartLine();
  }

  void CarriageReturn() {
    const Point d = Direction();
    position_ = position_ - Dot(position_ - return_point_, d) * d;
  }

  // The text's runs of printable characters become labels; the control
  // characters move the pen as a plotter's do.
  void Lb(const Command& c) {
    EndLine();
    // the size and direction stay as they are through the text
    const Point size = Size(), d = Direction();
    const Point space = (kSpacePerWidth * size.x) * d;
    std::string run;
    Point start = position_;
    auto flush = [&] {
      if (!run.empty()) AddLabel(start, size, d, std::move(run));
      run.clear();
    };
    for (const char ch : c.text) {
      const auto byte = static_cast<unsigned char>(ch);
      if (byte >= 32 && byte != 127) {
        if (run.empty()) start = position_;
        run += ch;
        position_ = Limit(position_ + space);
        continue;
      }
      flush();
      if (byte == '\b') position_ = Limit(position_ - space);
      if (byte == '\n') position_ = Limit(position_ + LineDown());
      if (byte == '\r') CarriageReturn();
    }
    flush();
    RestartLine();
  }

  void AddLabel(Point origin, Point size, Point direction, std::string text) {
    if (pen_ <= 0) return;
    page().marks.emplace_back(
        Label{pen_, window_, origin, direction, size.x, size.y, slant_, std::move(text)});
  }

  // Symbol mode: the character centred on the end of each move.
  void Symbol() {
    if (symbol_.empty()) return;
    const Point size = Size(), d = Direction();
    const Point centre = (size.x / 2) * d + (size.y / 2) * Normal(d);
    AddLabel(position_ - centre, size, d, symbol_);
  }

  Drawing drawing_;
  Point p1_, p2_;
  Scaling scaling_;
  Box window_ = kSheet;
  int pen_ = 1;
  bool pen_down_ = false;
  bool absolute_ = true;
  Point position_, return_point_;
  std::vector<Point> line_;  // the line being drawn with the pen down
  std::vector<LinePiece> pieces_;  // the visible parts of the last line ended
  ArcTurns arc_turns_;
  double travelled_ = 0;     // along the line type's pattern since it was chosen
  int line_type_ = 0;
  bool solid_ = true;
  double pattern_percent_ = 4;
  bool pattern_mm_ = false;
  Relative size_, direction_;
  double slant_ = 0;
  std::string symbol_;
  double tick_up_ = 0.5, tick_down_ = 0.5;
};

// The room for the first page's marks: the plot library writes about six
// commands, or 60 bytes, a mark, and a little more room than that is kept,
// up to a page of about 9 MB, beyond which the page grows as it must.
std::size_t MarksRoom(std::size_t expected) { return std::min<std::size_t>(expected, 65536); }

}  // namespace

Drawing Interpret(const CommandList& commands) {
  Interpreter interpreter(MarksRoom(commands.commands.size() / 4));
  for (const Command& c : commands.commands) interpreter.Do(c);
  return interpreter.Finish(commands.faults);
}

Drawing ReadDrawing(std::string_view bytes) {
  Interpreter interpreter(MarksRoom(bytes.size() / 40));
  const ReadFaults faults = ReadEachCommand(bytes, [&](const Command& c) { interpreter.Do(c); });
  return interpreter.Finish(faults);
}

}  // namespace qx::hpgl
