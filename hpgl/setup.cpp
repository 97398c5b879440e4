// The drawing area, the user window and its transform, pens, line types
// and the character size and direction.
#include <algorithm>
#include <cmath>

#include "hpgl/hpgl.h"
#include "hpgl/numbers.h"
#include "lib/runtimeerror.h"

namespace qx::hpgl {
namespace {

constexpr float kUnitsPerCm = 400;
constexpr float kDefaultP1x = 250, kDefaultP1y = 279;
constexpr float kDefaultWidth = 10000, kDefaultHeight = 7200;
constexpr float kDefaultCharWidth = 0.19f, kDefaultCharHeight = 0.27f;
constexpr float kTiny = 0.000001f;  // a character size below it means "the default"
constexpr float kDegreesPerRadian = 57.29578f;

struct Transform {
  float SX, OX, SY, OY;
};

// The window (xMin..xMax, yMin..yMax) onto the area from (P1x, P1y).
Transform TransformFor(float P1x, float P1y, float width, float height, float xMin, float xMax,
                       float yMin, float yMax) {
  const float SX = Divide(width, xMax - xMin), SY = Divide(height, yMax - yMin);
  return {SX, P1x - xMin * SX, SY, P1y - yMin * SY};
}

struct CosSin {
  float cos, sin;
};

// Exact at the multiples of 90 degrees, so that the axis directions are
// written without a stray "-0.0000".
CosSin CosSinDegrees(float angle) {
  const float reduced = std::remainder(angle, 360.0f);  // -180..180
  const float quadrant = std::round(reduced / 90);
  const float rest = (reduced - 90 * quadrant) / kDegreesPerRadian;
  const float c = std::cos(rest), s = std::sin(rest);
  switch (static_cast<int>(quadrant)) {
    case 1: return {-s, c};
    case -1: return {s, -c};
    case 2:
    case -2: return {-c, -s};
    default: return {c, s};
  }
}

}  // namespace

void Plotter::PlotterInit() {
  Write("in;");
  DefaultWindow();
  s_.charWidth = kDefaultCharWidth;
  s_.charHeight = kDefaultCharHeight;
}

void Plotter::DefaultWindow() {
  Write("ip;");
  s_.P1x = kDefaultP1x;
  s_.P1y = kDefaultP1y;
  s_.areaWidth = kDefaultWidth;
  s_.areaHeight = kDefaultHeight;
  s_.P2x = s_.P1x + s_.areaWidth;
  s_.P2y = s_.P1y + s_.areaHeight;
  Scale(s_.P1x, s_.P2x, s_.P1y, s_.P2y);
}

void Plotter::PlotArea(float x0, float y0, float width, float height) {
  const float P1x = kUnitsPerCm * x0 + kDefaultP1x, P1y = kUnitsPerCm * y0 + kDefaultP1y;
  const float w = kUnitsPerCm * width, h = kUnitsPerCm * height;
  const float P2x = P1x + w, P2y = P1y + h;
  Write(Compose(text_, "ip", P1x, ",", P1y, ",", P2x, ",", P2y, ";", kLineEnd));
  s_.P1x = P1x;
  s_.P1y = P1y;
  s_.P2x = P2x;
  s_.P2y = P2y;
  s_.areaWidth = w;
  s_.areaHeight = h;
}

void Plotter::Scale(float xMin, float xMax, float yMin, float yMax) {
  const Transform t =
      TransformFor(s_.P1x, s_.P1y, s_.areaWidth, s_.areaHeight, xMin, xMax, yMin, yMax);
  Write("sc;");
  s_.xMin = xMin;
  s_.xMax = xMax;
  s_.yMin = yMin;
  s_.yMax = yMax;
  s_.xRange = xMax - xMin;
  s_.yRange = yMax - yMin;
  s_.SX = t.SX;
  s_.OX = t.OX;
  s_.SY = t.SY;
  s_.OY = t.OY;
}

// The area moved by (dX, dY) plotter units, and the stored window mapped
// onto it anew.
void Plotter::Shift(float dX, float dY) {
  const float P1x = s_.P1x + dX, P1y = s_.P1y + dY;
  const Transform t =
      TransformFor(P1x, P1y, s_.areaWidth, s_.areaHeight, s_.xMin, s_.xMax, s_.yMin, s_.yMax);
  Write(Compose(text_, "ip", P1x, ",", P1y, ";", "sc;", kLineEnd));
  s_.P1x = P1x;
  s_.P1y = P1y;
  s_.P2x += dX;
  s_.P2y += dY;
  s_.SX = t.SX;
  s_.OX = t.OX;
  s_.SY = t.SY;
  s_.OY = t.OY;
}

void Plotter::ShiftOriginCm(float dx, float dy) { Shift(kUnitsPerCm * dx, kUnitsPerCm * dy); }

void Plotter::ShiftOrigin(float dx, float dy) { Shift(s_.SX * dx, s_.SY * dy); }

void Plotter::SelectPen(int n) { Write(Compose(text_, "sp", static_cast<float>(n), ";")); }

void Plotter::LineType(int kind, float length) {
  if (length < 0.1f) length = 4;
  Write(kind >= 0 ? Compose(text_, "lt", static_cast<float>(kind), ",", Fixed{length}, ";")
                  : "lt;");
}

void Plotter::PenUp() { Write("pu;"); }

void Plotter::PlotterReset() { Write("in;"); }

void Plotter::PlotterDefaults() { Write("df;"); }

void Plotter::PenVelocity(float v) {
  Compose(text_, "vs");
  if (v >= 0.1f) text_.AddVelocity(v);
  Write(Append(text_, ";"));
}

void Plotter::CharSize(float width, float height) {
  if (width < kTiny) {
    Write("si;");
    s_.charWidth = kDefaultCharWidth;
    s_.charHeight = kDefaultCharHeight;
    return;
  }
  if (height < kTiny) height = 1.44f * width;
  Write(Compose(text_, "si", Fixed{width}, ",", Fixed{height}, ";"));
  s_.charWidth = width;
  s_.charHeight = height;
}

void Plotter::CharSizeRelative(float width, float height) {
  if (width < kTiny) {
    Write("sr;");
    s_.charWidth = 0.0075f * s_.areaWidth / kUnitsPerCm;
    s_.charHeight = 0.015f * s_.areaHeight / kUnitsPerCm;
    return;
  }
  if (height < kTiny) height = Divide(width * s_.areaWidth, s_.areaHeight) * 1.44f;
  Write(Compose(text_, "sr", Fixed{width}, ",", Fixed{height}, ";"));
  s_.charWidth = width * s_.areaWidth * 0.000025f;
  s_.charHeight = height * s_.areaHeight * 0.000025f;
}

void Plotter::LabelDirection(float angle) {
  const CosSin d = CosSinDegrees(angle);
  Write(Compose(text_, "di", Fixed{d.cos}, ",", Fixed{d.sin}, ";"));
}

void Plotter::LabelDirectionRelative(float run, float rise) {
  const float m = std::max(run, rise);
  Write(Compose(text_, "dr", Fixed{Divide(50 * run, m)}, ",", Fixed{Divide(50 * rise, m)}, ";"));
}

void Plotter::CharSlant(float angle) {
  if (std::fabs(angle) < 1) {
    Write("sl;");
    return;
  }
  const CosSin d = CosSinDegrees(angle);
  Write(Compose(text_, "sl", Fixed{Divide(d.sin, d.cos)}, ";"));
}

}  // namespace qx::hpgl
