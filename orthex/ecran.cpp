#include "orthex/ecran.h"

#include <cmath>
#include <string>

#include "lib/textfmt.h"

namespace orthex {

ScreenScaleRecord ScreenScale(char screen_type) {
  if (screen_type == 'E') return {screen_type, 0.037f, 0.05f, 0.297f, 0.68f, 23.7f, 17.5f};
  return {screen_type, 0.031f, 0.065f, 0.25f, 0.51f, 20.0f, 13.0f};
}

float MarkerAspect(char screen_type) { return screen_type == 'E' ? 1.5f : 1.0f; }

qx::ScreenMode ModeOf(char screen_type) {
  return screen_type == 'E' ? qx::ScreenMode::kEga : qx::ScreenMode::kCga;
}

qx::GraphicsScreen& EnterGraphics(std::shared_ptr<qx::GraphicsScreen>& screen,
                                  char screen_type, qx::Console& text) {
  if (!screen) screen = qx::OpenGraphicsScreen(ModeOf(screen_type), text);
  screen->SelectMode(ModeOf(screen_type));
  return *screen;
}

void LeaveGraphics(qx::GraphicsScreen& screen) { screen.SelectText(); }

void Ecran::FilledSquare(float x, float y, float s) {
  const float px = Px(x), py = Py(y), k = Aspect();
  screen_.raster().FilledBox(px - 2 * s, py - k * s, px + 2 * s, py + k * s);
}

void Ecran::OpenSquare(float x, float y, float s) {
  const float px = Px(x), py = Py(y), k = Aspect();
  screen_.raster().Box(px - 2 * s, py - k * s, px + 2 * s, py + k * s);
}

void Ecran::MarkerCross(float x, float y, float s, std::uint16_t style) {
  const float px = Px(x), py = Py(y), k = Aspect();
  screen_.raster().Line(px - 2 * s, py, px + 2 * s, py, style);
  screen_.raster().Line(px, py + k * s, px, py - k * s, style);
}

void Ecran::Cross(float x, float y, float s) { MarkerCross(x, y, s, qx::kSolid); }

void Ecran::DottedCross(float x, float y, float s) { MarkerCross(x, y, s, qx::kDotted); }

void Ecran::Segment(float x1, float y1, float x2, float y2) {
  screen_.raster().Line(Px(x1), Py(y1), Px(x2), Py(y2), qx::kSolid);
}

void Ecran::DottedSegment(float x1, float y1, float x2, float y2) {
  screen_.raster().Line(Px(x1), Py(y1), Px(x2), Py(y2), qx::kDotted);
}

std::uint16_t Ecran::Hemisphere(float z, int colour_down, int colour_up) {
  const bool down = z > 0;
  if (scale_.screen_type == 'E') screen_.Colour(down ? colour_down : colour_up);
  return down ? qx::kSolid : qx::kDotted;
}

void Ecran::HemisphereSegment(float x1, float y1, float x2, float y2, float z, int colour_down,
                              int colour_up) {
  const std::uint16_t style = Hemisphere(z, colour_down, colour_up);
  screen_.raster().Line(Px(x1), Py(y1), Px(x2), Py(y2), style);
}

void Ecran::SegmentTo(float x, float y) { screen_.raster().LineTo(Px(x), Py(y), qx::kSolid); }

void Ecran::DottedSegmentTo(float x, float y) {
  screen_.raster().LineTo(Px(x), Py(y), qx::kDotted);
}

void Ecran::HemisphereSegmentTo(float x, float y, float z, int colour_down, int colour_up) {
  const std::uint16_t style = Hemisphere(z, colour_down, colour_up);
  screen_.raster().LineTo(Px(x), Py(y), style);
}

void Ecran::TextAt(float column, float row, std::string_view text) {
  // Rounded as BASIC rounds (half to even); a NaN fails both tests.
  const float c = std::nearbyint(column);
  const float r = std::nearbyint(row);
  if (!(c >= 1 && c < qx::kScreenColumns && r >= 1 && r <= 23)) return;
  screen_.Locate(static_cast<int>(r), static_cast<int>(c));
  screen_.PrintLine(text);
}

void Ecran::NumberAt(float x, float y, int n) {
  TextAt(x / scale_.column_width, y / scale_.row_height, qx::IntegerForm(n));
}

void Ecran::LabelAt(float x, float y, std::string_view text) {
  TextAt(x / scale_.column_width + 1, y / scale_.row_height, text);
}

void Ecran::WorldCircle(float x, float y, float r) {
  screen_.raster().Circle(Px(x), Py(y), r / scale_.pixel_width,
                          scale_.pixel_width / scale_.pixel_height);
}

}  // namespace orthex
