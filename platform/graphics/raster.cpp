#include "platform/graphics/raster.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/segmentclip.h"

namespace qx {
namespace {

// Beyond this a coordinate is far off any screen; it is held there so that
// the integer arithmetic below cannot overflow.
constexpr double kFar = 1.0e7;

double Round(float v) { return std::clamp(std::nearbyint(static_cast<double>(v)), -kFar, kFar); }

bool Finite(float a, float b) { return std::isfinite(a) && std::isfinite(b); }


}  // namespace

void Raster::Line(float x1, float y1, float x2, float y2, std::uint16_t style) {
  if (!Finite(x1, y1) || !Finite(x2, y2)) return;
  last_ = {x2, y2};
  if (frame_.unseen()) return;  // its style bits count only for pixels
  const double ax = Round(x1), ay = Round(y1), bx = Round(x2), by = Round(y2);
  const auto part = ClipSegment(ax, ay, bx, by, 0, 0, frame_.width() - 1, frame_.height() - 1);
  if (!part) return;
  const auto [t0, t1] = *part;
  // The pixels cut off before the screen still take their style bits, so that
  // the pattern does not depend on where the screen's edge falls.
  const double major = std::max(std::fabs(bx - ax), std::fabs(by - ay));
  style_bit_ += static_cast<unsigned>(std::lround(t0 * major) & 15);
  const auto at = [&](double a, double b, double t) {
    return static_cast<int>(std::lround(a + (b - a) * t));
  };
  const paint::Segment segment{at(ax, bx, t0), at(ay, by, t0), at(ax, bx, t1), at(ay, by, t1),
                               style, static_cast<std::uint8_t>(style_bit_ & 15u),
                               frame_.ModeColour(colour_)};
  style_bit_ += static_cast<unsigned>(SegmentLength(segment.x1, segment.y1, segment.x2, segment.y2));
  frame_.Paint(segment);
}

void Raster::LineTo(float x, float y, std::uint16_t style) { Line(last_.x, last_.y, x, y, style); }

void Raster::Box(float x1, float y1, float x2, float y2) {
  if (!Finite(x1, y1) || !Finite(x2, y2)) return;
  last_ = {x2, y2};
  const auto colour = frame_.ModeColour(colour_);
  const int ax = static_cast<int>(Round(x1)), ay = static_cast<int>(Round(y1));
  const int bx = static_cast<int>(Round(x2)), by = static_cast<int>(Round(y2));
  frame_.FillRect(ax, ay, bx, ay, colour);
  frame_.FillRect(ax, by, bx, by, colour);
  frame_.FillRect(ax, ay, ax, by, colour);
  frame_.FillRect(bx, ay, bx, by, colour);
}

void Raster::FilledBox(float x1, float y1, float x2, float y2) {
  if (!Finite(x1, y1) || !Finite(x2, y2)) return;
  last_ = {x2, y2};
  frame_.FillRect(static_cast<int>(Round(x1)), static_cast<int>(Round(y1)),
                  static_cast<int>(Round(x2)), static_cast<int>(Round(y2)),
                  frame_.ModeColour(colour_));
}

void Raster::Circle(float x, float y, float r, float aspect) {
  if (!Finite(x, y) || !Finite(r, aspect)) return;
  last_ = {x, y};
  r = std::fabs(r);
  aspect = std::fabs(aspect);
  const double rx = std::min<double>(aspect <= 1 ? r : r / aspect, kFar);
  const double ry = std::min<double>(aspect <= 1 ? r * aspect : r, kFar);
  const double cx = Round(x), cy = Round(y);
  const auto colour = frame_.ModeColour(colour_);
  if (rx < 0.5 || ry < 0.5)
    frame_.Plot(static_cast<int>(cx), static_cast<int>(cy), colour);
  else
    frame_.Paint(paint::Ellipse{static_cast<int>(cx), static_cast<int>(cy), static_cast<float>(rx),
                                static_cast<float>(ry), colour});
}

void Raster::Point(float x, float y) {
  if (!Finite(x, y)) return;
  frame_.Plot(static_cast<int>(Round(x)), static_cast<int>(Round(y)), frame_.ModeColour(colour_));
  last_ = {x, y};
}

void Raster::Clear() {
  frame_.Fill(0);
  last_ = {static_cast<float>(frame_.width() / 2), static_cast<float>(frame_.height() / 2)};
  // A picture drawn again on a cleared screen comes out the same.
  style_bit_ = 0;
}

}  // namespace qx
