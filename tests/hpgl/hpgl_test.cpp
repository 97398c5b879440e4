/*
 * Pins the exact HP-GL text that the plotter routines write. The bulk is one table: a row pairs a
 * set-up with a drawing call, and the loop after it runs both on a fresh PlotFile and compares
 * only what the drawing call wrote. The remaining tests cover a plot's first line, points before a
 * window is set, the line type after a symbol and the state handed on to a second file.
 * Coordinates follow from 400 plotter units to the centimetre and a default corner at 250, 279, so
 * the centimetre window puts user 0, 0 at 250 + 9.5 * 400 = 4050 and 279 + 3800 = 4079.
 */
#include "hpgl/hpgl.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "lib/runtimeerror.h"
#include "tests/hpgl/plotfile.h"
#include "tests/support/scripted.h"

namespace qx::hpgl {
namespace {

using qx::test::ErrorNumberOf;
using test::CentimetreWindow;
using test::PlotFile;

// Wraps the member call in a plain function, since the table holds ordinary function pointers. It
// is the set-up of the rows that need no window and the drawn call of the first row.
void Init(Plotter& plot) { plot.PlotterInit(); }

// In the centimetre window with characters of 0.25 cm.
void QuarterCentimetreCharacters(Plotter& plot) {
  // The window comes first because it begins with PlotterInit, whose "in;" puts the plotter back
  // to its defaults, character size included.
  CentimetreWindow(plot);
  // A height of 0 is replaced by 1.44 times the width, here 0.36 cm.
  plot.CharSize(0.25f, 0);
}

// A cross of arm h, as every tick of an axis draws it.
std::string Cross(int h) {
  // Both pieces carry the sign and blanks of a written coordinate: for h = 36 they are " 36 " and
  // "-72 ". The pen goes right h, left 2h and right h, then the same up and down, so the moves add
  // up to zero and it ends at the centre, from where an axis goes on to its next tick.
  const std::string a = " " + std::to_string(h) + " ", d = "-" + std::to_string(2 * h) + " ";
  return "lt;pd; pr" + a + ", 0," + d + ", 0," + a + ",0, 0," + a + ", 0," + d + ", 0," + a +
         "; pu;\r\n";
}

// One row of the table. The functions are plain pointers, so a row's lambda cannot capture
// anything and carries its arguments as literals.
struct Case {
  const char* what;
  // Its text is dropped before draw runs; what counts is the state it leaves behind.
  void (*setup)(Plotter&);
  void (*draw)(Plotter&);
  // A std::string and not a pointer, because the axis and tick rows join literals with the result
  // of Cross().
  std::string expected;
};

// What each routine writes, after its set-up, character for character.
const Case kCases[] = {
    {"PlotterInit", [](Plotter&) {}, Init, "in;ip;sc;"},
    {"until a Scale user units are plotter units", Init,
     [](Plotter& p) { p.Plot(0, 0, kPenUpBefore); }, "pu; pa 0 , 0 ;\r\n"},
    {"one user unit per centimetre", CentimetreWindow,
     [](Plotter& p) { p.Plot(0, 0, kPenDownAfter); }, "pa 4050 , 4079 ; pd;\r\n"},
    {"PlotArea in centimetres from the default corner", Init,
     [](Plotter& p) { p.PlotArea(1.5f, 2.25f, 10, 5); }, "ip 850 , 1179 , 4850 , 3179 ;\r\n"},
    {"SelectPen", Init, [](Plotter& p) { p.SelectPen(1); }, "sp 1 ;"},
    {"LineType below 0.1 long is 4 long", Init, [](Plotter& p) { p.LineType(2, 0); },
     "lt 2 ,  4.0000;"},
    {"LineType negative is solid", Init, [](Plotter& p) { p.LineType(-1, 0); }, "lt;"},
    {"LineType of its own length", Init, [](Plotter& p) { p.LineType(0, 0.5f); },
     "lt 0 ,  0.5000;"},
    {"CharSize without height", Init, [](Plotter& p) { p.CharSize(0.3f, 0); },
     "si  0.3000,  0.4320;"},
    {"CharSize without width", Init, [](Plotter& p) { p.CharSize(0, 5); }, "si;"},
    {"LabelDirection 0", Init, [](Plotter& p) { p.LabelDirection(0); }, "di  1.0000,  0.0000;"},
    {"LabelDirection 90", Init, [](Plotter& p) { p.LabelDirection(90); }, "di  0.0000,  1.0000;"},
    {"LabelDirection 180", Init, [](Plotter& p) { p.LabelDirection(180); }, "di -1.0000,  0.0000;"},
    {"LabelDirection -90", Init, [](Plotter& p) { p.LabelDirection(-90); }, "di  0.0000, -1.0000;"},
    {"LabelDirection 390", Init, [](Plotter& p) { p.LabelDirection(390); }, "di  0.8660,  0.5000;"},
    {"PenUp", Init, [](Plotter& p) { p.PenUp(); }, "pu;"},
    {"HpAbsolute", Init, [](Plotter& p) { p.HpAbsolute(2250, 3879, kPenAsItIs); },
     "pa 2250 , 3879 ;\r\n"},
    {"HpAbsolute rounds halves away from zero", Init,
     [](Plotter& p) { p.HpAbsolute(2.5f, -2.5f, kPenDownBefore); }, "pd; pa 3 ,-3 ;\r\n"},
    {"HpRelative", Init, [](Plotter& p) { p.HpRelative(-50, 12.4f, kPenUpAfter); },
     "pr-50 , 12 ; pu;\r\n"},
    {"Plot", CentimetreWindow, [](Plotter& p) { p.Plot(1, -1, kPenUpBefore); },
     "pu; pa 4450 , 3679 ;\r\n"},
    {"PlotRelative", CentimetreWindow, [](Plotter& p) { p.PlotRelative(0.5f, -0.25f, kPenAsItIs); },
     "pr 200 ,-100 ;\r\n"},
    {"Circle", CentimetreWindow, [](Plotter& p) { p.Circle(1, 5); }, "ci 400 , 5 ;\r\n"},
    {"square", CentimetreWindow, [](Plotter& p) { p.Symbol(kSquare, 0.25f); },
     "lt;pu; pr-50 , 50 ; pd; pr 100 , 0, 0,-100 ,-100 , 0, 0, 100 ; pu; pr 50 ,-50 ;\r\n"},
    {"triangle", CentimetreWindow, [](Plotter& p) { p.Symbol(kTriangle, 0.25f); },
     "lt;pu; pr 33 ,-58 ; pd; pr-100 , 58 , 100 , 58 , 0,-116 ; pu; pr-33 , 58 ;\r\n"},
    {"cross of the character's width", QuarterCentimetreCharacters,
     [](Plotter& p) { p.Symbol(kCross, 0); }, Cross(50)},
    {"diamond", CentimetreWindow, [](Plotter& p) { p.Symbol(kDiamond, 0.5f); },
     "lt;ci 100 , 90 ;\r\n"},
    {"circle", CentimetreWindow, [](Plotter& p) { p.Symbol(kCircle, 0.5f); },
     "lt;ci 100 , 15 ;\r\n"},
    {"no such symbol", CentimetreWindow, [](Plotter& p) { p.Symbol(7, 1); }, "lt;pu;"},
    {"SymbolCm in plotter units", Init, [](Plotter& p) { p.SymbolCm(kSquare, 0.25f); },
     "lt;pu; pr-50 , 50 ; pd; pr 100 , 0, 0,-100 ,-100 , 0, 0, 100 ; pu; pr 50 ,-50 ;\r\n"},
    {"AxisX shorter than a step", CentimetreWindow, [](Plotter& p) { p.AxisX(0, 0, 0.5f, 1); },
     "pu; pa 4050 , 4079 ;\r\npd; pa 4250 , 4079 ;\r\npu;"},
    {"AxisX", CentimetreWindow, [](Plotter& p) { p.AxisX(0, 0, 2, 1); },
     "pu; pa 4050 , 4079 ;\r\n" + Cross(36) + "pd; pa 4450 , 4079 ;\r\n" + Cross(36) +
         "pd; pa 4850 , 4079 ;\r\n" + Cross(36) + "pd; pa 4850 , 4079 ;\r\npu;"},
    {"AxisY ticks by the window's width", CentimetreWindow, [](Plotter& p) { p.AxisY(0, 0, 1, 1); },
     "pu; pa 4050 , 4079 ;\r\n" + Cross(36) + "pd; pa 4050 , 4479 ;\r\n" + Cross(36) +
         "pd; pa 4050 , 4479 ;\r\npu;"},
    {"TicksX descending at 10, 5.0005 and 0.001", CentimetreWindow,
     [](Plotter& p) { p.TicksX(0, 10, 0, 5); },
     "pu; pa 8050 , 4079 ;\r\n" + Cross(36) + "pu; pa 6050 , 4079 ;\r\n" + Cross(36) +
         "pu; pa 4050 , 4079 ;\r\n" + Cross(36) + "pu;"},
    {"TicksY reach their end despite the sums", CentimetreWindow,
     [](Plotter& p) { p.TicksY(1, 0, 1, 1); },
     "pu; pa 4450 , 4079 ;\r\n" + Cross(36) + "pu; pa 4450 , 4479 ;\r\n" + Cross(36) + "pu;"},
    {"CharMove writes 0 below 0.001", Init, [](Plotter& p) { p.CharMove(0.0004f, -1); },
     "cp  0.0000, -1.0000;\r\n"},
    {"CharReturn", Init, [](Plotter& p) { p.CharReturn(); }, "cp;"},
    {"Label", Init, [](Plotter& p) { p.Label("ab"); }, "lbab\x03\r\n"},
    {"LabelCentred moves back 0.833 spaces for two characters", CentimetreWindow,
     [](Plotter& p) { p.LabelCentred(0, 0, 0.5f, "12"); },
     "pu; pa 4050 , 4079 ;\r\ncp -0.8330,  0.5000;\r\nlb12\x03\r\n"},
    {"LabelRight", Init, [](Plotter& p) { p.LabelRight("abc"); },
     "cp -2.6670,  0.0000;\r\nlbabc\x03\r\n"},
    {"LabelSubscript ends 0.15 line above", Init, [](Plotter& p) { p.LabelSubscript("2"); },
     "cp  0.0000, -0.1500;\r\nsi  0.1267,  0.1800;lb2\x03si  0.1900,  0.2700;"
     "cp  0.0000,  0.3000;\r\n"},
    {"LabelSuperscript", Init, [](Plotter& p) { p.LabelSuperscript("2"); },
     "cp  0.0000,  0.3000;\r\nsi  0.1267,  0.1800;lb2\x03si  0.1900,  0.2700;"
     "cp  0.0000, -0.3000;\r\n"},
    {"NumberLabel in free form", Init, [](Plotter& p) { p.NumberLabel(12.5f, ""); },
     "lb 12.5 \x03"},
    {"NumberLabel through a picture", Init, [](Plotter& p) { p.NumberLabel(3, "##.#"); },
     "lb 3.0\x03"},
    {"NumbersXBeside", CentimetreWindow, [](Plotter& p) { p.NumbersXBeside(0, 0, 1, 1, "#"); },
     "pu; pa 4050 , 4079 ;\r\ncp -1.5000, -0.2500;\r\nlb0\x03\r\n"
     "pu; pa 4450 , 4079 ;\r\ncp -1.5000, -0.2500;\r\nlb1\x03\r\n"},
    {"NumbersYBelow", CentimetreWindow, [](Plotter& p) { p.NumbersYBelow(0, 0, 1, 1, "##"); },
     "pu; pa 4050 , 4079 ;\r\ncp -0.8330, -1.1000;\r\nlb 0\x03\r\n"
     "pu; pa 4050 , 4479 ;\r\ncp -0.8330, -1.1000;\r\nlb 1\x03\r\n"},
    {"PenDown", Init, [](Plotter& p) { p.PenDown(); }, "pd;\r\n"},
    {"PlotterReset", Init, [](Plotter& p) { p.PlotterReset(); }, "in;"},
    {"PlotterDefaults", Init, [](Plotter& p) { p.PlotterDefaults(); }, "df;"},
    {"TickLength writes 0 below 0.001", Init, [](Plotter& p) { p.TickLength(-1, 2); },
     "tl  0.0000,  2.0000;\r\n"},
    {"PenVelocity", Init, [](Plotter& p) { p.PenVelocity(10); }, "vs  10.000;"},
    {"PenVelocity below 0.1", Init, [](Plotter& p) { p.PenVelocity(0.05f); }, "vs;"},
    {"CharSizeRelative keeps the proportion", Init,
     [](Plotter& p) {
       // The missing height becomes twice the width, the proportion of the default 0.75 to 1.5 per
       // cent.
       p.CharSizeRelative(1, 0);
       // The empty label makes the remembered size visible, as a superscript writes a size two
       // thirds as large and then the full one again. The full 0.2500 by 0.3600 cm is 100 by 144
       // plotter units, which matches 1 % of 10000 and 2 % of 7200; the small one is 0.1667 by
       // 0.2400.
       p.LabelSuperscript("");
     },
     "sr  1.0000,  2.0000;cp  0.0000,  0.3000;\r\nsi  0.1667,  0.2400;lb\x03"
     "si  0.2500,  0.3600;cp  0.0000, -0.3000;\r\n"},
    {"CharSizeRelative of the plotter's default", Init,
     [](Plotter& p) {
       // Without a width the command is a bare "sr;", and the size remembered is 0.1875 by 0.2700
       // cm, 75 by 108 plotter units. That differs slightly from the 0.1900 width in use after
       // PlotterInit, which the plain superscript row shows.
       p.CharSizeRelative(0, 0);
       p.LabelSuperscript("");
     },
     "sr;cp  0.0000,  0.3000;\r\nsi  0.1250,  0.1800;lb\x03si  0.1875,  0.2700;"
     "cp  0.0000, -0.3000;\r\n"},
    {"LabelDirectionRelative", Init, [](Plotter& p) { p.LabelDirectionRelative(1, 2); },
     "dr 25.0000, 50.0000;"},
    {"CharSlant below a degree", Init, [](Plotter& p) { p.CharSlant(-0.5f); }, "sl;"},
    {"CharSlant", Init, [](Plotter& p) { p.CharSlant(-45); }, "sl -1.0000;"},
    {"SymbolMode", Init, [](Plotter& p) { p.SymbolMode("*x"); }, "sm*;"},
    {"SymbolModeOff", Init, [](Plotter& p) { p.SymbolModeOff(); }, "sm;"},
    {"ArcAbsolute", CentimetreWindow, [](Plotter& p) { p.ArcAbsolute(0, 0, 90, 5); },
     "aa 4050 , 4079 , 90 , 5 ;\r\n"},
    {"ArcRelative", CentimetreWindow, [](Plotter& p) { p.ArcRelative(1, 1, -45, 10); },
     "ar 400 , 400 ,-45 , 10 ;\r\n"},
    {"ShiftOriginCm carries the window", CentimetreWindow,
     [](Plotter& p) {
       // The corner moves by 400 and 800 units, from 250, 279 to 650, 1079.
       p.ShiftOriginCm(1, 2);
       // Shows that the scale moved along with the corner: user 0, 0 goes from 4050, 4079 to 4450,
       // 4879. A shift that only wrote the new "ip" would leave later points at their old places.
       p.Plot(0, 0, kPenAsItIs);
     },
     "ip 650 , 1079 ;sc;\r\npa 4450 , 4879 ;\r\n"},
    {"ShiftOrigin in user units", CentimetreWindow,
     [](Plotter& p) {
       // A user unit is a centimetre in this window, so the new corner is the same as in the row
       // before.
       p.ShiftOrigin(1, 2);
       // The frame proves that the far corner moved too: 650 + 18 * 400 = 7850 and 1079 + 7200 =
       // 8279. It visits five points, the first one twice, to close the rectangle.
       p.FrameArea();
     },
     "ip 650 , 1079 ;sc;\r\n"
     "pu; pa 650 , 1079 ; pd; pa 650 , 8279 , 7850 , 8279 , 7850 , 1079 , 650 , 1079 ; pu;\r\n"},
    {"FrameArea unrounded", Init,
     [](Plotter& p) {
       // Chosen to fall on half a unit: 0.00125 * 400 + 250 = 250.5. The "ip" command rounds this
       // to 251, and the right edge from 650.5 to 651.
       p.PlotArea(0.00125f, 0, 1, 1);
       // The frame uses the area as remembered, not as rounded for "ip", so its left edge is
       // written as 250.5.
       p.FrameArea();
     },
     "ip 251 , 279 , 651 , 679 ;\r\n"
     "pu; pa 250.5 , 279 ; pd; pa 250.5 , 679 , 650.5 , 679 , 650.5 , 279 , 250.5 , 279 ; "
     "pu;\r\n"},
    {"NumbersX", CentimetreWindow, [](Plotter& p) { p.NumbersX(0, 0, 1, 1, "#"); },
     "pu; pa 4050 , 4079 ;\r\ncp -0.3330, -1.0000;\r\nlb0\x03"
     "pu; pa 4450 , 4079 ;\r\ncp -0.3330, -1.0000;\r\nlb1\x03\r\n"},
    {"NumbersXScaled", Init, [](Plotter& p) { p.NumbersXScaled(0, 0, 1000, 1000, 3, "#"); },
     "pu; pa 0 , 0 ;\r\ncp -0.3330, -1.0000;\r\nlb0\x03"
     "pu; pa 1000 , 0 ;\r\ncp -0.3330, -1.0000;\r\nlb1\x03\r\n"},
    {"NumbersY", CentimetreWindow, [](Plotter& p) { p.NumbersY(0, 0, 0, 1, "##"); },
     "pu; pa 4050 , 4079 ;\r\ncp -3.0000, -0.2500;\r\nlb 0\x03\r\n"},
    {"NumbersYScaled", CentimetreWindow, [](Plotter& p) { p.NumbersYScaled(0, 0, 1, 1, -1, "##"); },
     "pu; pa 4050 , 4079 ;\r\ncp  0.4000, -0.2500;\r\nlb 0\x03"
     "pu; pa 4050 , 4479 ;\r\ncp  0.4000, -0.2500;\r\nlb10\x03\r\n"},
    {"PowersX", CentimetreWindow, [](Plotter& p) { p.PowersX(0, 1, 1, 1); },
     "pu; pa 4450 , 4079 ;\r\ncp -1.3330, -1.0000;\r\nlb10\x03"
     "cp  0.0000,  0.3000;\r\nsi  0.1267,  0.1800;lb 1\x03si  0.1900,  0.2700;"
     "cp  0.0000, -0.3000;\r\n"},
    {"PowersY", CentimetreWindow, [](Plotter& p) { p.PowersY(0, -2, -2, 1); },
     "pu; pa 4050 , 3279 ;\r\ncp -4.0000, -0.2500;\r\nlb10\x03"
     "cp  0.0000,  0.3000;\r\nsi  0.1267,  0.1800;lb-2\x03si  0.1900,  0.2700;"
     "cp  0.0000, -0.3000;\r\n"},
};

// A new PlotFile for each row keeps rows independent of their order. EXPECT_EQ lets the loop go on
// after a mismatch, and the row's name in the message tells which one failed.
TEST(PlotterTest, EachRoutineWritesItsCommands) {
  for (const Case& c : kCases) {
    PlotFile f;
    c.setup(f.plot);
    // Moves the mark past the set-up's text. Without this call expected would have to begin with
    // the output of the set-up as well.
    f.Since();
    c.draw(f.plot);
    EXPECT_EQ(f.Since(), c.expected) << c.what;
  }
}

// Compares the whole file, not a piece of it, to fix that PlotterInit ends no line: the first move
// follows "sc;" directly, and the first line end comes after its coordinates.
TEST(PlotterTest, TheFirstLineOfAPlot) {
  PlotFile f;
  f.plot.PlotterInit();
  f.plot.Plot(0, 0, kPenUpBefore);
  EXPECT_EQ(f.file.str(), "in;ip;sc;pu; pa 0 , 0 ;\r\n");
}

// PlotterInit is left out on purpose, so the state is as constructed. Its scale maps 5 and -7
// alike to 0, and no error is raised for a plain move.
TEST(PlotterTest, BeforeAnyWindowEveryPointIsAtTheOrigin) {
  PlotFile f;
  f.plot.Plot(5, -7, kPenAsItIs);
  EXPECT_EQ(f.Since(), "pa 0 , 0 ;\r\n");
  // Size 0 asks for the character's width, which cannot be worked out in user units while no
  // window is set; the call ends in a division by zero error.
  EXPECT_EQ(ErrorNumberOf([&] { f.plot.Symbol(kSquare, 0); }), err::kDivisionByZero);
}

TEST(PlotterTest, SymbolsLeaveTheLineTypeSolid) {
  PlotFile f;
  CentimetreWindow(f.plot);
  // Covers the kinds 0 to 6; the table has a row for 7, which draws nothing but writes "lt;" as
  // well.
  for (int kind = 0; kind <= 6; ++kind) {
    // Set anew for each kind, because the symbol before has already made the line solid.
    f.plot.LineType(2, 0);
    // Drops the text of LineType, so the three characters compared below are the first that Symbol
    // itself writes.
    f.Since();
    f.plot.Symbol(kind, 0.5f);
    EXPECT_EQ(f.Since().substr(0, 3), "lt;") << kind;
  }
}

// The state that an appended plot starts from is the one the last plot left.
TEST(PlotterTest, TheStateOutlivesThePlotFile) {
  // Declared outside the block, so it outlives the first stream and the first Plotter.
  PlotState state;
  {
    // The block ends the first plot completely; after it the window and the character size exist
    // in state alone.
    std::ostringstream first;
    Plotter plot(state, first);
    CentimetreWindow(plot);
    plot.CharSize(0.25f, 0);
  }
  std::ostringstream appended;
  // Neither PlotterInit nor a window is called on this Plotter, and the expected text shows that
  // constructing one writes nothing.
  Plotter plot(state, appended);
  plot.Plot(0, 0, kPenUpBefore);
  // Both results depend on the state handed over: the point 4050, 4079 on the window, and the arms
  // of 50 on the width of 0.25 cm, which is 100 units.
  plot.Symbol(kCross, 0);
  EXPECT_EQ(appended.str(), "pu; pa 4050 , 4079 ;\r\n" + Cross(50));
}

}  // namespace
}  // namespace qx::hpgl
