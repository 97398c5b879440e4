// The preview's view: the keys, and where they put the sheet in the window.
#include "qxplot/view.h"

#include <gtest/gtest.h>

#include "platform/console.h"

namespace qxplot {
namespace {

using qx::hpgl::kSheet;
namespace keys = qx::keys;

TEST(ViewTest, TheKeysOfThePreview) {
  const struct {
    std::string key;
    Action action;
  } cases[] = {
      {"+", Action::kZoomIn},
      {"=", Action::kZoomIn},
      {"-", Action::kZoomOut},
      {keys::Extended(keys::kLeft), Action::kLeft},
      {keys::Extended(keys::kRight), Action::kRight},
      {keys::Extended(keys::kUp), Action::kUp},
      {keys::Extended(keys::kDown), Action::kDown},
      {keys::Extended(keys::kHome), Action::kFit},
      {"n", Action::kNextFile},
      {"p", Action::kPreviousFile},
      {keys::Extended(keys::kPageDown), Action::kNextPage},
      {keys::Extended(keys::kPageUp), Action::kPreviousPage},
      {"r", Action::kReload},
      {"q", Action::kQuit},
      {std::string(1, keys::kEscape), Action::kQuit},
      {"x", Action::kNone},
  };
  for (const auto& c : cases) EXPECT_EQ(ActionOfKey(c.key), c.action) << c.key;
}

// Where a point of the sheet falls in the window.
qx::hpgl::Point InWindow(const qx::render::SheetPlace& place, qx::hpgl::Point p) {
  return {place.left + (p.x - kSheet.left) * place.scale,
          place.top + (kSheet.top - p.y) * place.scale};
}

TEST(ViewTest, TheWholeSheetFitsInTheMiddleWithItsShapeKept) {
  for (const auto& [width, height] : {std::pair{1000, 720}, {500, 900}, {1600, 400}}) {
    const auto place = PlaceOf(View{}, width, height);
    const auto low = InWindow(place, {kSheet.left, kSheet.bottom});
    const auto high = InWindow(place, {kSheet.right, kSheet.top});
    EXPECT_GE(high.y, 0);
    EXPECT_GE(low.x, 0);
    EXPECT_LE(high.x, width);
    EXPECT_LE(low.y, height);
    // the margins are even, and one pair of them is the fit's own
    EXPECT_NEAR(low.x, width - high.x, 1e-6);
    EXPECT_NEAR(high.y, height - low.y, 1e-6);
    EXPECT_NEAR(std::min(low.x / width, high.y / height), 0.02, 1e-6);
  }
}

TEST(ViewTest, ZoomKeepsTheMiddleAndArrowsMoveTheViewThatWay) {
  const int w = 1000, h = 720;
  View view = Change(View{}, Action::kZoomIn, w, h);
  EXPECT_DOUBLE_EQ(view.zoom, kZoomStep);
  const auto middle = InWindow(PlaceOf(view, w, h), View{}.centre);
  EXPECT_NEAR(middle.x, w / 2.0, 1e-6);
  EXPECT_NEAR(middle.y, h / 2.0, 1e-6);
  // right: what was right of the middle comes to it
  const View right = Change(view, Action::kRight, w, h);
  EXPECT_GT(right.centre.x, view.centre.x);
  EXPECT_LT(InWindow(PlaceOf(right, w, h), View{}.centre).x, w / 2.0);
  EXPECT_GT(Change(view, Action::kUp, w, h).centre.y, view.centre.y);
  // Home: the whole page again
  EXPECT_DOUBLE_EQ(Change(right, Action::kFit, w, h).zoom, 1);
  EXPECT_EQ(Change(right, Action::kFit, w, h).centre, View{}.centre);
}

TEST(ViewTest, TheViewStaysOnTheSheetAndWithinItsZooms) {
  View view;
  for (int i = 0; i < 100; ++i) view = Change(view, Action::kLeft, 1000, 720);
  EXPECT_DOUBLE_EQ(view.centre.x, kSheet.left);
  for (int i = 0; i < 100; ++i) view = Change(view, Action::kZoomIn, 1000, 720);
  EXPECT_DOUBLE_EQ(view.zoom, kMostZoom);
  for (int i = 0; i < 100; ++i) view = Change(view, Action::kZoomOut, 1000, 720);
  EXPECT_DOUBLE_EQ(view.zoom, kLeastZoom);
}

}  // namespace
}  // namespace qxplot
