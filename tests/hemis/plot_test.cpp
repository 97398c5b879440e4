// The stereographic plot: where directions fall on the net, the traced
// circles and their line types at the horizon, and the plot files of a
// known list compared with their golden copies.
#include "hemis/plot.h"

#include <gtest/gtest.h>

#include <cmath>

#include "lib/projection.h"
#include "hemis/netplot.h"
#include "hemis/traces.h"
#include "tests/hemis/plottext.h"
#include "tests/support/golden.h"
#include "tests/support/scenario.h"
#include "tests/support/scripted.h"

namespace hemis {
namespace {

using qx::test::Count;
using qx::test::Has;
using test::Moves;
using test::Page;

Pole Entry(float dec, float inc, float err = 0) {
  Pole p;
  p.name = "S";
  p.code = "DATA";
  p.geographic = p.stratigraphic = {dec, inc};
  p.err = err;
  return p;
}

PlotOptions Bare() {
  PlotOptions o;
  o.numbered = false;
  o.a95_circles = false;
  return o;
}

TEST(NetPlot, WhereDirectionsFall) {
  struct Case {
    int projection;
    float min_latitude;
    bool poles;
    qx::Direction d;
    float x, y;
  };
  const float ea45 = 7.5f * 0.5412f, eq45 = 7.5f * 0.4142f;
  const float lat30 = 7.5f * 1.414214f * std::sin(40 / 57.29578f) / (1.414214f * std::sin(30 / 57.29578f));
  const Case cases[] = {
      {2, 0, false, {0, 0}, -7.5f, 0},  // north at the top
      {2, 0, false, {90, 0}, 0, 7.5f},  // east on the right
      {2, 0, false, {0, 90}, 0, 0},
      {2, 0, false, {0, -90}, 0, 0},
      {1, 0, false, {0, 0}, -7.5f, 0},
      {1, 0, false, {90, 0}, 0, 7.5f},
      {2, 0, false, {0, 45}, -ea45, 0},
      {1, 0, false, {0, 45}, -eq45, 0},
      {2, 0, false, {180, -45}, ea45, 0},  // the hemisphere does not count
      {2, 0, true, {0, 0}, 7.5f, 0},       // poles: longitude 0 at the bottom
      {2, 0, true, {180, 0}, -7.5f, 0},
      {2, 0, true, {90, 0}, 0, 7.5f},
      {2, 0, true, {270, 0}, 0, -7.5f},
      {2, 30, false, {0, 30}, -7.5f, 0},   // the minimum latitude at the edge
      {2, 30, false, {0, 10}, -lat30, 0},  // and below it outside
  };
  for (const Case& c : cases) {
    PlotOptions o;
    o.projection = static_cast<std::int16_t>(c.projection);
    o.min_latitude = c.min_latitude;
    o.poles = c.poles;
    Page page;
    const NetPlot net(page.plot, o);
    const Point p = net.Position(c.d);
    EXPECT_NEAR(p.x, c.x, 2e-3) << c.d.dec << " " << c.d.inc << " " << c.projection;
    EXPECT_NEAR(p.y, c.y, 2e-3) << c.d.dec << " " << c.d.inc << " " << c.projection;
  }
  EXPECT_GT(lat30, 7.5f);
}

TEST(PlotData, ThePointsOfAKnownList) {
  PoleList list;
  list.entries = {Entry(0, 0), Entry(90, 0), Entry(0, 90)};
  Page page;
  PlotData(page.plot, Bare(), list, false);
  const auto moves = Moves(page.Drawn());
  ASSERT_EQ(moves.size(), 3u);
  EXPECT_EQ(moves[0].X, 1050);  // (-7.5, 0) cm
  EXPECT_EQ(moves[0].Y, 4079);
  EXPECT_EQ(moves[1].X, 4050);  // (0, 7.5)
  EXPECT_EQ(moves[1].Y, 7079);
  EXPECT_EQ(moves[2].X, 4050);  // the centre
  EXPECT_EQ(moves[2].Y, 4079);
}

// Each line type chosen after the first move of a trace follows a move to
// the horizon: the line type changes exactly there.
void ExpectSwitchesAtTheHorizon(const std::string& text, int at_least) {
  const auto commands = test::Commands(text);
  int switches = 0;
  bool moved = false;
  for (std::size_t i = 0; i < commands.size(); ++i) {
    if (!commands[i].line_type) {
      moved = true;
      continue;
    }
    if (!moved) continue;  // the line type the trace starts with
    EXPECT_NEAR(commands[i - 1].r(), 7.5, 0.004) << text;
    ++switches;
  }
  EXPECT_GE(switches, at_least) << text;
}

TEST(DrawSmallCircle, ItsLineTypeChangesAtTheHorizon) {
  Page page;
  PlotOptions o;
  NetPlot net(page.plot, o);
  DrawSmallCircle(net, 30, 5, 10);
  const std::string text = page.Drawn();
  ExpectSwitchesAtTheHorizon(text, 2);
  EXPECT_TRUE(Has(text, "lt 3 ,  2.0000;"));
  const auto moves = Moves(text);
  EXPECT_EQ(moves.size(), 1 + 37 + 2u);  // INT(100 sin 10) + 20 steps, two crossings
}

TEST(DrawSmallCircle, AnUpperDirectionIsDashedAndARadiusPast180StillEnds) {
  Page page;
  PlotOptions o;
  o.upper_line_type = 6;
  NetPlot net(page.plot, o);
  DrawSmallCircle(net, 30, -40, 5);
  EXPECT_TRUE(page.Drawn().starts_with("lt 6 ,  2.0000;pu; pa"));
  EXPECT_FALSE(Has(page.Drawn(), "lt;"));
  Page wide;
  NetPlot wide_net(wide.plot, o);
  DrawSmallCircle(wide_net, 30, 40, 200);
  EXPECT_EQ(Moves(wide.Drawn()).size(), 1 + 20u);  // at least 20 steps
}

TEST(PlotData, TrianglesAboveSquaresBelow) {
  PoleList list;
  list.entries = {Entry(10, -20, 5)};
  const auto symbol = [](int kind) {
    Page page;
    page.plot.CharSize(0.15f, 0);
    page.plot.Symbol(kind, 0);
    return page.Drawn().substr(page.Drawn().find("lt;"));
  };
  Page page;
  PlotOptions o = Bare();
  o.a95_circles = true;
  PlotData(page.plot, o, list, false);
  const std::string text = page.Drawn();
  EXPECT_EQ(Count(text, symbol(qx::hpgl::kTriangle)), 1u);
  EXPECT_EQ(Count(text, symbol(qx::hpgl::kSquare)), 0u);
  EXPECT_TRUE(Has(text.substr(text.find(symbol(qx::hpgl::kTriangle))), "lt 3 ,  2.0000;pu; pa"));
  list.entries[0].stratigraphic.inc = 20;
  Page below;
  PlotData(below.plot, o, list, false);
  EXPECT_EQ(Count(below.Drawn(), symbol(qx::hpgl::kSquare)), 1u);
}

TEST(PlotData, NoSymbolsOfSizeZeroButTheNumbers) {
  PoleList list;
  list.entries = {Entry(10, 20), Entry(30, -40)};
  PlotOptions o = Bare();
  o.symbol_size = 0;
  o.numbered = true;
  Page page;
  PlotData(page.plot, o, list, false);
  const std::string text = page.Drawn();
  EXPECT_FALSE(Has(text, "pr"));
  EXPECT_TRUE(Has(text, "lb 1\x03"));
  EXPECT_TRUE(Has(text, "lb 2\x03"));
}

// The declination of a point on the horizon of the net, from its position.
double AzimuthOf(const test::Command& c) {
  double az = std::atan2(c.y(), -c.x()) * 57.29578;
  return az < 0 ? az + 360 : az;
}

TEST(DrawGreatCircle, TheWholeCircleInStepsOfNine) {
  Page page;
  PlotOptions o;
  NetPlot net(page.plot, o);
  DrawGreatCircle(net, Entry(0, 90), 1);  // the horizon itself
  const auto moves = Moves(page.Drawn());
  EXPECT_EQ(moves.size(), 1 + 40 + 1u);
  for (const auto& m : moves) EXPECT_NEAR(m.r(), 7.5, 0.004);
  EXPECT_TRUE(page.Drawn().ends_with("lt;"));
}

TEST(DrawGreatCircle, OnlyTheSegmentBetweenItsConstraints) {
  for (const bool reversed : {false, true}) {
    Pole circle = Entry(0, 90);
    circle.shape = shape::kGreatCircle;
    circle.constrained = true;
    circle.constraints = {{{{10, 0}, {10, 0}}, {{50, 0}, {50, 0}}}};
    if (reversed) std::swap(circle.constraints[0], circle.constraints[1]);
    PlotOptions o;
    o.segments_only = true;
    Page page;
    NetPlot net(page.plot, o);
    DrawGreatCircle(net, circle, 7);
    const std::string text = page.Drawn();
    const auto moves = Moves(text);
    // The arc; then the markers, the first with its number (a move of its own).
    ASSERT_EQ(moves.size(), 1 + 4 + 1 + 3u) << text;
    for (std::size_t i = 0; i < 6; ++i) {
      EXPECT_GE(AzimuthOf(moves[i]), 10 - 0.05) << text;
      EXPECT_LE(AzimuthOf(moves[i]), 50 + 0.05) << text;
    }
    EXPECT_NEAR(AzimuthOf(moves[0]), reversed ? 50 : 10, 0.05);
    EXPECT_NEAR(AzimuthOf(moves[5]), reversed ? 10 : 50, 0.05);
    EXPECT_EQ(Count(text, "ci"), 2u);  // a circle at each constraint
    EXPECT_EQ(Count(text, "lb 7\x03"), 1u);
  }
}

TEST(DrawGreatCircle, WithoutTheSegmentOptionTheWholeCircleAndItsMarkers) {
  Pole circle = Entry(0, 90);
  circle.constrained = true;
  circle.constraints = {{{{10, 0}, {10, 0}}, {{50, 0}, {50, 0}}}};
  PlotOptions o;
  o.numbered = false;
  Page page;
  NetPlot net(page.plot, o);
  DrawGreatCircle(net, circle, 7);
  EXPECT_EQ(Moves(page.Drawn()).size(), 42 + 2u);
  EXPECT_FALSE(Has(page.Drawn(), "lb"));
}

// The angle between a point of the lower hemisphere of an equal-area net of
// diameter 15 and a direction.
double AngleFrom(const test::Command& c, qx::Direction d) {
  const double inc = 90 - 2 * std::asin(c.r() / (7.5 * 1.414214)) * 57.29578;
  const qx::Vec3 p = qx::ToCartesian(static_cast<float>(AzimuthOf(c)), static_cast<float>(inc), 1);
  return std::acos(std::clamp(static_cast<double>(qx::Dot(p, qx::ToCartesian(d.dec, d.inc, 1))),
                              -1.0, 1.0)) * 57.29578;
}

Pole PoleEntry(qx::Direction site, qx::Direction pole, float dp, float dm) {
  Pole p = Entry(0, 0);
  p.code = kPoleOvalCode;
  p.geographic = site;
  p.stratigraphic = pole;
  p.kappa = dp;
  p.err = dm;
  return p;
}

TEST(DrawPoleOval, AnOvalAboutThePoleBetweenDpAndDm) {
  Page page;
  PlotOptions o;
  o.poles = true;
  NetPlot net(page.plot, o);
  const qx::Direction pole{200, 70};
  DrawPoleOval(net, PoleEntry({10, 45}, pole, 3, 6));
  const auto moves = Moves(page.Drawn());
  EXPECT_EQ(moves.size(), 1 + static_cast<std::size_t>(std::floor(std::sin(6 / 57.2958) * 200) + 10) + 1);
  for (const auto& m : moves) {
    test::Command flipped = m;  // poles: longitude 0 at the bottom
    flipped.X = 8100 - m.X;
    EXPECT_GE(AngleFrom(flipped, pole), 3 - 0.1);
    EXPECT_LE(AngleFrom(flipped, pole), 6 + 0.1);
  }
}

TEST(DrawPoleOval, NoOvalForAPoleOnItsSiteAtItsAntipodeOrAtAGeographicPole) {
  const Pole cases[] = {
      PoleEntry({10, 45}, {10, 45}, 3, 6), PoleEntry({10, 45}, {190, -45}, 3, 6),
      PoleEntry({10, 45}, {0, 90}, 3, 6), PoleEntry({10, 45}, {0, -90}, 3, 6),
  };
  for (const Pole& p : cases) {
    Page page;
    PlotOptions o;
    NetPlot net(page.plot, o);
    EXPECT_EQ(qx::test::ErrorNumberOf([&] { DrawPoleOval(net, p); }), 11)
        << p.stratigraphic.dec << " " << p.stratigraphic.inc;
  }
}

TEST(DrawPath, ACurveThroughThePointsInListOrder) {
  PoleList list;
  list.entries = {Entry(0, 30), Entry(90, 30), Entry(90, -30)};
  Page page;
  PlotOptions o = Bare();
  o.joined = true;
  NetPlot net(page.plot, o);
  DrawPath(net, list);
  const std::string text = page.Drawn();
  const auto moves = Moves(text);
  const auto m1 = static_cast<std::size_t>(std::nearbyint((1 - std::cos(90 / 57.29578) * 0.75 - 0.25) * 15 + 1));
  EXPECT_GE(moves.size(), 1 + m1 + 1);
  EXPECT_NEAR(moves.front().x(), net.Position({0, 30}).x, 0.003);
  EXPECT_NEAR(moves.back().y(), net.Position({90, -30}).y, 0.003);
  ExpectSwitchesAtTheHorizon(text, 1);
}

TEST(PlotData, ThirteenNamesInCaptionLinesOfSix) {
  PoleList list;
  for (int i = 0; i < 13; ++i) list.entries.push_back(Entry(10, 20));
  list.entries[2].name = "       ";  // a blank name is left out
  PlotOptions o = Bare();
  o.numbered = true;
  Page page;
  PlotData(page.plot, o, list, true);
  const std::string text = page.Drawn();
  EXPECT_TRUE(Has(text, "lb 1.S  2.S  3. 4.S  5.S  6.S \x03"));
  EXPECT_TRUE(Has(text, "lb 7.S  8.S  9.S  10.S  11.S  12.S \x03"));
  EXPECT_TRUE(Has(text, "lb 13.S \x03"));
  EXPECT_TRUE(Has(text, "lbStratigraphic Coordinates\x03"));
}

TEST(PlotData, APoleModeNetAndItsLegend) {
  PoleList list;
  list.entries = {Entry(10, 20)};
  PlotOptions o = Bare();
  o.poles = true;
  Page page;
  PlotData(page.plot, o, list, true);
  const std::string text = page.Drawn();
  for (const char* label : {"lb0\x03", "lb180\x03", "lb90\x03", "lb270\x03", "lb North\x03",
                            "lb South\x03", "lb\x03"})
    EXPECT_TRUE(Has(text, label)) << label;
  EXPECT_FALSE(Has(text, "lbN\x03"));
  EXPECT_FALSE(Has(text, "Coordinates"));
}

TEST(LabelText, TheLabelTerminatorCannotEndALabelEarly) {
  EXPECT_EQ(LabelText("AB\x03" "C"), "ABC");
}

// A list of every kind: lines, a Fisher mean, a constrained great circle,
// a small circle, a direction crossing the horizon and a pole with its oval.
PoleList EveryKind() {
  PoleList list;
  Pole a = Entry(10, 20, 3.2f);
  a.name = "AB1";
  Pole b = Entry(200, -30, 4.1f);
  b.name = "AB2";
  b.code = "DirFish";
  Pole c = Entry(95, 12, 5);
  c.name = "AB3";
  c.code = " GC Kir";
  c.shape = shape::kGreatCircle;
  c.constrained = true;
  c.constraints = {{{{12, 1}, {12, 1}}, {{172, 4}, {172, 4}}}};
  Pole d = Entry(300, 60, 15);
  d.name = "SC";
  d.code = " SC Kir";
  d.shape = shape::kSmallCircle;
  Pole e = Entry(40, 3, 8);
  e.name = "EDGE";
  list.entries = {a, b, c, d, e};
  return list;
}

std::string NewPlot(const PlotOptions& o, const PoleList& list) {
  qx::hpgl::PlotState state;
  std::ostringstream file;
  qx::hpgl::Plotter plot(state, file);
  PlotData(plot, o, list, true);
  return file.str();
}

TEST(PlotGolden, ANewPlotOfEveryKind) {
  PlotOptions o;
  o.title = "EVERY";
  qx::test::ExpectGolden(qx::test::GoldenFile("hemis-new-plot.hpg"), NewPlot(o, EveryKind()));
}

TEST(PlotGolden, AnAppendedPlotWithSegmentsAndPoles) {
  qx::hpgl::PlotState state;
  std::ostringstream file;
  qx::hpgl::Plotter plot(state, file);
  PlotOptions o;
  o.coordinates = kGeographic;
  PlotData(plot, o, EveryKind(), true);
  const std::size_t before = file.str().size();
  o.segments_only = true;
  o.circle_poles = true;
  o.upper_line_type = 2;
  o.joined = true;
  PlotData(plot, o, EveryKind(), false);
  qx::test::ExpectGolden(qx::test::GoldenFile("hemis-appended-plot.hpg"), file.str().substr(before));
}

TEST(PlotGolden, APlotOfPolesWithTheirOvals) {
  PlotOptions o;
  PolePreset(o);
  o.title = "POLES";
  PoleList list;
  list.entries = {PoleEntry({10, 45}, {200, 70}, 3, 6), PoleEntry({10, 45}, {160, 80}, 4, 7),
                  PoleEntry({350, -20}, {100, 40}, 5, 9)};
  qx::test::ExpectGolden(qx::test::GoldenFile("hemis-pole-plot.hpg"), NewPlot(o, list));
}

}  // namespace
}  // namespace hemis
