#include "qxplot/view.h"

#include <algorithm>

#include "platform/console.h"

namespace qxplot {
namespace {

using qx::hpgl::kSheet;

// The share of the window left free around the whole sheet.
constexpr double kMargin = 0.04;
// An arrow moves the view by this share of the window.
constexpr double kPanShare = 0.125;

double FitScale(int width, int height) {
  return (1 - kMargin) * std::min(width / kSheet.width(), height / kSheet.height());
}

}  // namespace

Action ActionOfKey(const std::string& key) {
  namespace keys = qx::keys;
  if (key == "+" || key == "=") return Action::kZoomIn;
  if (key == "-") return Action::kZoomOut;
  if (key == "n" || key == "N") return Action::kNextFile;
  if (key == "p" || key == "P") return Action::kPreviousFile;
  if (key == "r" || key == "R") return Action::kReload;
  if (key == "q" || key == "Q" || key == std::string(1, keys::kEscape)) return Action::kQuit;
  if (key == keys::Extended(keys::kLeft)) return Action::kLeft;
  if (key == keys::Extended(keys::kRight)) return Action::kRight;
  if (key == keys::Extended(keys::kUp)) return Action::kUp;
  if (key == keys::Extended(keys::kDown)) return Action::kDown;
  if (key == keys::Extended(keys::kHome)) return Action::kFit;
  if (key == keys::Extended(keys::kPageDown)) return Action::kNextPage;
  if (key == keys::Extended(keys::kPageUp)) return Action::kPreviousPage;
  return Action::kNone;
}

View Change(View view, Action action, int width, int height) {
  const double scale = FitScale(width, height) * view.zoom;
  const double step_x = kPanShare * width / scale, step_y = kPanShare * height / scale;
  switch (action) {
    case Action::kZoomIn: view.zoom = std::min(kMostZoom, view.zoom * kZoomStep); break;
    case Action::kZoomOut: view.zoom = std::max(kLeastZoom, view.zoom / kZoomStep); break;
    case Action::kLeft: view.centre.x -= step_x; break;
    case Action::kRight: view.centre.x += step_x; break;
    case Action::kUp: view.centre.y += step_y; break;
    case Action::kDown: view.centre.y -= step_y; break;
    case Action::kFit: view = View{}; break;
    default: break;
  }
  view.centre.x = std::clamp(view.centre.x, kSheet.left, kSheet.right);
  view.centre.y = std::clamp(view.centre.y, kSheet.bottom, kSheet.top);
  return view;
}

qx::render::SheetPlace PlaceOf(const View& view, int width, int height) {
  const double scale = FitScale(width, height) * view.zoom;
  return {scale, width / 2.0 - (view.centre.x - kSheet.left) * scale,
          height / 2.0 - (kSheet.top - view.centre.y) * scale};
}

}  // namespace qxplot
