// The Zijderveld view: the pieces of its picture, and the view itself on a
// screen driven by the test.
#include "orthex/zijkir.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "tests/support/pixels.h"
#include "platform/streamconsole.h"
#include "tests/orthex/view_support.h"

namespace orthex {
namespace {

const ScreenScaleRecord kEga = ScreenScale('E');

bool OnFrame(const PlotFrame& f, WorldPoint p) {
  const float e = 1e-3f;
  const bool inside = p.x >= f.left - e && p.x <= f.right + e && p.y >= f.top - e &&
                      p.y <= f.bottom + e;
  const bool edge = std::fabs(p.x - f.left) < e || std::fabs(p.x - f.right) < e ||
                    std::fabs(p.y - f.top) < e || std::fabs(p.y - f.bottom) < e;
  return inside && edge;
}

TEST(ZijderveldHome, TheFillingAxisSitsThreeUnitsUpOrOneUnitIn) {
  // Taller than wide: north -1 to 2 fills 70 % of the height, the lowest
  // data 3 world units above the bottom.
  const qx::Vec3 tall[] = {{2, 1, 0}, {-1, -1, 0}};
  ZijderveldExtent e = ExtentOf(tall, 0, kEga);
  EXPECT_FLOAT_EQ(e.fitted_range, 3);
  Placement p{HomeOrigin(e, 0.7f, kEga), PlotScale(e, 0.7f, kEga)};
  EXPECT_NEAR(PlacePoint({-1, 0, 0}, p, 0).horizontal.y, kEga.screen_height - 3, 1e-4);
  EXPECT_NEAR(3 * p.scale, 0.7f * kEga.screen_height, 1e-4);
  // Wider than tall: east -4 to 4 fills 70 % of the width, the rightmost
  // data 1 world unit from the right edge.
  const qx::Vec3 wide[] = {{1, 4, 0}, {0, -4, 0}};
  e = ExtentOf(wide, 0, kEga);
  p = {HomeOrigin(e, 0.7f, kEga), PlotScale(e, 0.7f, kEga)};
  EXPECT_NEAR(PlacePoint({0, 4, 0}, p, 0).horizontal.x, kEga.screen_width - 1, 1e-4);
  EXPECT_NEAR(8 * p.scale, 0.7f * kEga.screen_width, 1e-4);
}

TEST(ZijderveldHome, ZeroRangesGiveAFinitePicture) {
  const std::vector<std::vector<qx::Vec3>> samples = {
      {},                       // no step
      {{0, 0, 0}, {0, 0, 0}},   // every component zero
      {{0, 0, 3}},              // one step straight down
      {{1, 0, 0}},              // nothing east or down
      {{0, 2, 0}, {0, 1, 0}},   // nothing north
  };
  for (int projection : {0, 1})
    for (const auto& c : samples) {
      const ZijderveldExtent e = ExtentOf(c, projection, kEga);
      const WorldPoint o = HomeOrigin(e, 0.7f, kEga);
      const float s = PlotScale(e, 0.7f, kEga);
      EXPECT_TRUE(std::isfinite(o.x) && std::isfinite(o.y) && std::isfinite(s)) << c.size();
      EXPECT_GT(o.x, 0);
      EXPECT_LT(o.y, kEga.screen_height);
    }
}

TEST(ZijderveldPoints, ProjectionsShareTheirCommonAxis) {
  const Placement p{{10, 8}, 2};
  const ZijderveldPoint zero = PlacePoint({1, 2, 3}, p, 0);
  EXPECT_FLOAT_EQ(zero.horizontal.x, 14);  // east to the right
  EXPECT_FLOAT_EQ(zero.horizontal.y, 6);   // north up
  EXPECT_FLOAT_EQ(zero.vertical.x, 4);     // down to the left (up to the right)
  EXPECT_FLOAT_EQ(zero.vertical.y, 6);
  const ZijderveldPoint one = PlacePoint({1, 2, 3}, p, 1);
  EXPECT_FLOAT_EQ(one.vertical.x, 14);
  EXPECT_FLOAT_EQ(one.vertical.y, 14);     // down is down the screen
}

TEST(ZijderveldClip, EndsOnTheFrameOrNothing) {
  const PlotFrame f = FrameOf(kEga);
  for (float m : {-100.0f, -1.0f, -0.01f, 0.0f, 0.01f, 1.0f, 100.0f}) {
    const auto s = ClipToFrame(f, {12, 8}, m);
    ASSERT_TRUE(s) << m;
    EXPECT_TRUE(OnFrame(f, s->a)) << m;
    EXPECT_TRUE(OnFrame(f, s->b)) << m;
  }
  // Steep through a point left of the frame: it never enters.
  EXPECT_FALSE(ClipToFrame(f, {-5, 8}, 0.01f));
  EXPECT_FALSE(ClipToFrame(f, {-5, 8}, 0.0f));
}

TEST(ZijderveldFittedLine, WholeQuadrantsAndVerticalsDrawInsideTheFrame) {
  const PlotFrame f = FrameOf(kEga);
  const Placement p{{12, 8}, 1};
  for (int projection : {0, 1})
    for (float dec : {0.0f, 90.0f, 180.0f, 270.0f, 360.0f, 45.0f})
      for (float inc : {0.0f, 90.0f, -90.0f, 30.0f}) {
        const FittedLines l = FittedLine({dec, inc}, {0.5f, 0.5f, 0.5f}, p, projection, f);
        ASSERT_TRUE(l.horizontal && l.vertical) << dec << " " << inc;
        for (WorldPoint q : {l.horizontal->a, l.horizontal->b, l.vertical->a, l.vertical->b})
          EXPECT_TRUE(OnFrame(f, q)) << dec << " " << inc << " " << projection;
      }
}

TEST(ZijderveldFittedLine, FollowsTheDirectionInBothProjections) {
  const PlotFrame f = FrameOf(kEga);
  const Placement p{{12, 8}, 1};
  // North-east and down at 45 degrees.
  const FittedLines l = FittedLine({45, 45}, {0, 0, 0}, p, 0, f);
  const WorldSegment h = *l.horizontal;
  EXPECT_NEAR((h.b.y - h.a.y) / (h.b.x - h.a.x), -1, 1e-4);  // up to the right
  const WorldSegment v = *l.vertical;
  // North up the screen against up to the right: 0.5 north for 0.707 up.
  EXPECT_NEAR((v.b.y - v.a.y) / (v.b.x - v.a.x), std::sqrt(0.5), 1e-4);
}

TEST(ZijderveldDistances, PerpendicularDistancesTheirRmsAndTheOrigin) {
  qx::SampleHeader h;
  h.volume = 1e-5f;
  // A line along x through (0, 1e-8, 0): steps 2 and 3 lie 1e-8 and 3e-8 off it.
  const qx::StepTable t = test::TableOf({{9e-8f, 0, 0}, {3e-8f, 2e-8f, 0}, {1e-8f, 4e-8f, 0}}, h);
  FitState fit;
  fit.code = fitcode::kLine;
  fit.first = 2;
  fit.last = 3;
  fit.direction[1] = {0, 0};
  fit.centre[1] = {2e-8f, 1e-8f, 0};
  const LineDistances d = DistancesFromLine(t, fit);
  ASSERT_EQ(d.steps.size(), 2u);
  EXPECT_NEAR(d.steps[0], 1.0f, 0.0011f);  // 1e-8 A m^2 / 1e-5 m^3 = 1 mA/m
  EXPECT_NEAR(d.steps[1], 3.0f, 0.0011f);
  EXPECT_NEAR(d.rms, std::sqrt(5.0f), 0.0011f);
  EXPECT_NEAR(d.origin, 1.0f, 0.0011f);
}

TEST(ViewText, BlankStepNamesAreTheNrmInTheStepListAndTheFitBlock) {
  OrthexState state;
  state.table = test::LoadedTable({{1e-7f, 0, 0}, {5e-8f, 1e-8f, 0}, {1e-8f, 0, 1e-8f}});
  state.table[1].name = "    ";
  state.fit.code = fitcode::kLine;
  state.fit.first = 1;
  state.fit.last = 3;
  state.fit.direction_selected = true;
  for (const char* nrm : {".NRM", ".NRM "}) {
    test::TestScreen screen({});
    Canvas canvas(screen, kEga);
    PrintStepList(canvas, state.table);
    PrintFitBlock(canvas, state, nrm);
    EXPECT_EQ(screen.printed.substr(0, 22), " 1.NRM  2.T200  3.T300");
    EXPECT_TRUE(test::Has(screen.printed, std::string("Dir Kir: \n 1") + nrm + " - 3.T300, 3 points\n"))
        << screen.printed;
  }
}

// The view on a screen that the test drives.
struct ViewOnScreen : test::ViewHarness {
  explicit ViewOnScreen(std::unique_ptr<test::TestScreen> s)
      : ViewHarness(std::move(s),
                    test::LoadedTable({{4e-8f, 1e-8f, 2e-8f}, {3e-8f, 1e-8f, 1e-8f},
                                       {2e-8f, 0, 1e-8f}, {1e-8f, 0, 0}}),
                    "VIEW") {}
  void Run() { ZijderveldView(text, state); }
};

TEST(ZijderveldView, KeyDuringTheDrawingEndsItAndIsTheNextCommand) {
  // The whole picture, for comparison.
  ViewOnScreen whole(std::make_unique<test::TestScreen>(std::initializer_list<std::string>{"Q"}));
  qx::test::Ink full;
  whole.screen->on_wait = [&](test::TestScreen& s) { full = qx::test::InkOf(s.framebuffer()); };
  whole.Run();
  EXPECT_EQ(test::Count(whole.screen->printed, "Option [? for HELP]:"), 1u);

  // "L" pressed at the tenth poll: the drawing stops, the picture so far
  // stays, and L (lines off) runs: the next picture is drawn and waits.
  ViewOnScreen cut(std::make_unique<test::TestScreen>(std::initializer_list<std::string>{"Q"}, "L", 9));
  qx::test::Ink partial;
  bool first = true;
  cut.screen->on_wait = [&](test::TestScreen& s) {
    if (first) partial = qx::test::InkOf(s.framebuffer());
    first = false;
  };
  int polls_when_cut = 0;
  cut.Run();
  polls_when_cut = cut.screen->polls;
  EXPECT_FALSE(cut.state.line_toggle);
  EXPECT_EQ(test::Count(cut.screen->printed, "Option [? for HELP]:"), 1u)
      << "only the picture after L got its prompt";
  EXPECT_GT(polls_when_cut, 10);
  EXPECT_TRUE(cut.screen->text_selected);

  // Interrupted and left at once: the partial picture is what stays.
  ViewOnScreen quit(std::make_unique<test::TestScreen>(std::initializer_list<std::string>{}, "Q", 9));
  quit.Run();
  const qx::test::Ink left = qx::test::InkOf(quit.screen->framebuffer());
  EXPECT_GT(left.count, 0);
  EXPECT_LT(left.count, full.count);
  EXPECT_EQ(test::Count(quit.screen->printed, "Option [? for HELP]:"), 0u);
  EXPECT_TRUE(quit.screen->text_selected);
  EXPECT_FALSE(quit.state.switch_view);
}

// A line fit brought from the other view, its direction and centre stored
// apart for the geographic and the stratigraphic system.
void ShowLineFit(OrthexState& state) {
  state.switch_view = true;
  FitState& fit = state.fit;
  fit.code = fitcode::kLine;
  fit.first = 1;
  fit.last = 4;
  fit.direction_selected = true;
  fit.direction[2] = {30, 20};
  fit.direction[3] = {120, -40};
  fit.centre[2] = {2e-8f, 1e-8f, 1e-8f};
  fit.centre[3] = {1e-8f, -1e-8f, 0};
}

TEST(ZijderveldView, XDrawsTheShownFitWithWhatIsStoredForTheNewSystem) {
  ViewOnScreen geo(std::make_unique<test::TestScreen>(std::initializer_list<std::string>{"Q"}));
  geo.state.coordinate_system = 2;
  ShowLineFit(geo.state);
  using Pixels = std::vector<std::uint8_t>;
  const auto pixels_of = [](test::TestScreen& s) {
    const auto p = s.framebuffer().pixels();
    return Pixels(p.begin(), p.end());
  };
  Pixels entered_in_geo;
  geo.screen->on_wait = [&](test::TestScreen& s) { entered_in_geo = pixels_of(s); };
  geo.Run();

  ViewOnScreen toggled(
      std::make_unique<test::TestScreen>(std::initializer_list<std::string>{"X", "Q"}));
  ShowLineFit(toggled.state);
  const FitState before = toggled.state.fit;
  std::vector<Pixels> pictures;
  toggled.screen->on_wait = [&](test::TestScreen& s) { pictures.push_back(pixels_of(s)); };
  toggled.Run();
  ASSERT_EQ(pictures.size(), 2u);
  EXPECT_EQ(toggled.state.coordinate_system, 2);
  EXPECT_TRUE(toggled.state.fit.direction_selected);
  EXPECT_EQ(toggled.state.fit.code, before.code);
  EXPECT_TRUE(pictures[1] == entered_in_geo);
  EXPECT_FALSE(pictures[0] == entered_in_geo);
}

TEST(ZijderveldView, MoreThanFiveHundredStepsRestoreTheTextModeBeforeTheTrap) {
  ViewOnScreen v(std::make_unique<test::TestScreen>(std::initializer_list<std::string>{"Q"}));
  v.state.table.count = 501;
  for (int i = 1; i <= 501; ++i) v.state.table[i] = v.state.table[1];
  EXPECT_EQ(qx::test::ErrorNumberOf([&] { v.Run(); }), qx::err::kSubscriptOutOfRange);
  EXPECT_TRUE(v.screen->text_selected);
  EXPECT_FALSE(v.state.switch_view);
}

TEST(ZijderveldView, ZKeepsTheGraphicsAndAsksForTheOtherView) {
  ViewOnScreen v(std::make_unique<test::TestScreen>(std::initializer_list<std::string>{"z"}));
  v.Run();
  EXPECT_TRUE(v.state.switch_view);
  EXPECT_FALSE(v.screen->text_selected);
}

}  // namespace
}  // namespace orthex
