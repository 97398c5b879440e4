// Moves, circles and arcs, the symbols, ticks and axes, and the frame.
#include <cmath>

#include "hpgl/hpgl.h"
#include "hpgl/numbers.h"
#include "lib/runtimeerror.h"

namespace qx::hpgl {
namespace {

constexpr float kUnitsPerCm = 400;
constexpr float kSqrt3 = 1.7320508f;

std::string_view PenBefore(int pen) {
  return pen == kPenUpBefore ? "pu; " : pen == kPenDownBefore ? "pd; " : "";
}

std::string_view PenAfter(int pen) {
  return pen == kPenUpAfter ? " pu;" : pen == kPenDownAfter ? " pd;" : "";
}

void AppendCircle(CommandText& text, float radius, float chord) {
  Append(text, "ci", radius, ",", chord, ";");
}

// A square of side 2h centred on the pen; the pen comes back up.
void AppendSquare(CommandText& text, float h) {
  const float d = 2 * h;
  Append(text, "pu; pr", -h, ",", h, "; pd; pr", d, ", 0, 0,", -d, ",", -d, ", 0, 0,", d,
         "; pu; pr", h, ",", -h, ";");
}

// An equilateral triangle with its vertical side 2R on the right and its
// centroid on the pen.
void AppendTriangle(CommandText& text, float R) {
  const float a = Nint(kSqrt3 * R), q = Nint(a / 3);
  Append(text, "pu; pr", q, ",", -R, "; pd; pr", -a, ",", R, ",", a, ",", R, ", 0,", -2 * R,
         "; pu; pr", -q, ",", R, ";");
}

// A plus sign of arm h drawn out from the centre and back.
void AppendCross(CommandText& text, float h) {
  const float d = 2 * h;
  Append(text, "pd; pr", h, ", 0,", -d, ", 0,", h, ",0, 0,", h, ", 0,", -d, ", 0,", h, "; pu;");
}

}  // namespace

void Plotter::Move(std::string_view command, float X, float Y, int pen) {
  Write(Compose(text_, PenBefore(pen), command, X, ",", Y, ";", PenAfter(pen), kLineEnd));
}

void Plotter::HpAbsolute(float X, float Y, int pen) { Move("pa", X, Y, pen); }

void Plotter::HpRelative(float dX, float dY, int pen) { Move("pr", dX, dY, pen); }

void Plotter::Plot(float x, float y, int pen) {
  HpAbsolute(s_.SX * x + s_.OX, s_.SY * y + s_.OY, pen);
}

void Plotter::PlotRelative(float dx, float dy, int pen) { HpRelative(s_.SX * dx, s_.SY * dy, pen); }

void Plotter::PlotAlong(Along along, float at, float v, int pen) {
  if (along == Along::kX)
    Plot(v, at, pen);
  else
    Plot(at, v, pen);
}

void Plotter::PenDown() { Write(Compose(text_, "pd;", kLineEnd)); }

void Plotter::Circle(float radius, float chord) {
  text_.clear();
  AppendCircle(text_, s_.SX * radius, chord);
  Write(Append(text_, kLineEnd));
}

void Plotter::ArcAbsolute(float x, float y, float angle, float chord) {
  Write(Compose(text_, "aa", s_.SX * x + s_.OX, ",", s_.SY * y + s_.OY, ",", angle, ",", chord, ";",
                kLineEnd));
}

void Plotter::ArcRelative(float dx, float dy, float angle, float chord) {
  Write(Compose(text_, "ar", s_.SX * dx, ",", s_.SY * dy, ",", angle, ",", chord, ";", kLineEnd));
}

void Plotter::Symbol(int kind, float size) {
  if (size <= 0) size = std::fabs(Divide(s_.charWidth * kUnitsPerCm, s_.SY));
  const float A = std::fabs(s_.SY);  // the circles alone go by SX
  Compose(text_, "lt;");
  switch (kind) {
    case kSquare: AppendSquare(text_, Nint(A * size / 2)); break;
    case kTriangle: AppendTriangle(text_, Nint(size / kSqrt3 * A)); break;
    case kCross: AppendCross(text_, Nint(A * size / 2)); break;
    case kDiamond: AppendCircle(text_, s_.SX * (size / 2), 90); break;
    case kCircle: AppendCircle(text_, s_.SX * (size / 2), 15); break;
    default: Write(Append(text_, "pu;")); return;
  }
  Write(Append(text_, kLineEnd));
}

void Plotter::SymbolCm(int kind, float size) {
  Symbol(kind, std::fabs(Divide(size * kUnitsPerCm, s_.SY)));
}

void Plotter::SymbolMode(std::string_view c) { Write(Compose(text_, "sm", c.substr(0, 1), ";")); }

void Plotter::SymbolModeOff() { Write("sm;"); }

// The axes' mark: a cross of 1 % of the window's width, on either axis.
void Plotter::Tick() { Symbol(kCross, 0.01f * s_.xRange); }

void Plotter::Ticks(Along along, float at, float from, float to, float step) {
  if (step == 0) throw RunTimeError(err::kDivisionByZero);
  const float s = std::copysign(std::fabs(step * 0.9999f), to - from);
  for (float v = from; s > 0 ? v <= to : v >= to; v += s) {
    PlotAlong(along, at, v, kPenUpBefore);
    Tick();
  }
  PenUp();
}

void Plotter::TicksX(float y, float x1, float x2, float step) { Ticks(Along::kX, y, x1, x2, step); }

void Plotter::TicksY(float x, float y1, float y2, float step) { Ticks(Along::kY, x, y1, y2, step); }

void Plotter::Axis(Along along, float at, float from, float to, float step) {
  const long long steps = StepCount(from, to, step);
  PlotAlong(along, at, from, kPenUpBefore);
  if (steps > 0) Tick();
  float v = from;
  for (long long k = 1; k <= steps; ++k) {
    v += step;
    PlotAlong(along, at, v, kPenDownBefore);
    Tick();
  }
  PlotAlong(along, at, to, kPenDownBefore);
  PenUp();
}

void Plotter::AxisX(float y, float x1, float x2, float step) { Axis(Along::kX, y, x1, x2, step); }

void Plotter::AxisY(float x, float y1, float y2, float step) { Axis(Along::kY, x, y1, y2, step); }

void Plotter::TickLength(float positive, float negative) {
  const auto small_to_zero = [](float v) { return v < 0.001f ? 0.0f : v; };
  Write(Compose(text_, "tl", Fixed{small_to_zero(positive)}, ",", Fixed{small_to_zero(negative)},
                ";", kLineEnd));
}

void Plotter::FrameArea() {
  const Unrounded x1{s_.P1x}, y1{s_.P1y}, x2{s_.P2x}, y2{s_.P2y};
  Write(Compose(text_, "pu; pa", x1, ",", y1, "; pd; pa", x1, ",", y2, ",", x2, ",", y2, ",", x2,
                ",", y1, ",", x1, ",", y1, "; pu;", kLineEnd));
}

}  // namespace qx::hpgl
