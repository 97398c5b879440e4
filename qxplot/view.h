// What the preview shows of the sheet: how far it is zoomed and which point
// of the sheet is in the middle of the window, and how the keys change it.
// Zoom 1 fits the whole sheet in the window with a margin, its shape kept.
#pragma once

#include <string>

#include "hpgl/page.h"
#include "render/cairopage.h"

namespace qxplot {

struct View {
  double zoom = 1;
  qx::hpgl::Point centre{(qx::hpgl::kSheet.left + qx::hpgl::kSheet.right) / 2,
                         (qx::hpgl::kSheet.bottom + qx::hpgl::kSheet.top) / 2};
};

inline constexpr double kMostZoom = 64, kLeastZoom = 0.5;
inline constexpr double kZoomStep = 1.25;

// What a key asks of the preview.
enum class Action {
  kNone,
  kZoomIn,    // "+" (or "=", its key without shift)
  kZoomOut,   // "-"
  kLeft, kRight, kUp, kDown,  // the arrows: the view moves that way
  kFit,       // Home
  kNextFile, kPreviousFile,   // "n", "p"
  kNextPage, kPreviousPage,   // Page Down, Page Up
  kReload,    // "r"
  kQuit,      // "q", Escape
};

Action ActionOfKey(const std::string& key);

// The view after a zoom or move in a window of width x height pixels; any
// other action leaves it. The middle stays on the sheet.
View Change(View view, Action action, int width, int height);

// Where the sheet goes in the window.
qx::render::SheetPlace PlaceOf(const View& view, int width, int height);

}  // namespace qxplot
