// What HP-GL commands draw: lines, dots, circles and arcs, rectangles,
// ticks, labels with their sizes, directions and moves, in plotter units,
// clipped to the window and the sheet.
#include "hpgl/interpreter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>

namespace qx::hpgl {
namespace {

// Rounding to tenths lets computed points be compared as text: the end of a 45 degree chord,
// 70.7107, becomes "70.7", and a whole value shows no decimals. The stream's default of six digits
// is enough for 11190 or 246.4.
std::string Number(double v) {
  std::ostringstream out;
  out << std::round(v * 10) / 10;  // a tenth of a unit is a 400th of a mm
  return out.str();
}

std::string Show(Point p) { return "(" + Number(p.x) + "," + Number(p.y) + ")"; }

// The marks of a page as "S1 (0,0)(100,0)", "S1 dash 246.4,246.4 @0 ...",
// "D1 (..)" for dots, "L2 'AB' (100,100) 80x120 dir (1,0)", "F1 [0,0,10,10]".
std::string ShowMark(const Mark& mark) {
  std::ostringstream out;
  // Mark is a variant, and get_if gives null for a kind that it does not hold, so exactly one of
  // the branches below can apply.
  if (const auto* s = std::get_if<Stroke>(&mark)) {
    out << (s->style.dots_only ? "D" : "S") << s->pen;
    // A solid line has no dash lengths, and its text then leaves out the whole dash part.
    if (!s->style.dashes.lengths.empty()) {
      out << " dash ";
      for (std::size_t i = 0; i < s->style.dashes.lengths.size(); ++i)
        out << (i ? "," : "") << Number(s->style.dashes.lengths[i]);
      // The offset is how far into the pattern the stroke begins. A second line after one of 100
      // units shows "@100", and so does a line whose first 100 units were clipped away.
      out << " @" << Number(s->style.dashes.offset);
    }
    out << " ";
    for (const Point& p : s->points) out << Show(p);
  } else if (const auto* l = std::get_if<Label>(&mark)) {
    out << "L" << l->pen << " '" << l->text << "' " << Show(l->origin) << " " << Number(l->width)
        << "x" << Number(l->height) << " dir " << Show(l->direction);
    // Written only for slanted letters, so the rows with upright labels stay short.
    if (l->slant != 0) out << " slant " << Number(l->slant);
  } else if (const auto* f = std::get_if<Fill>(&mark)) {
    out << "F" << f->pen << " [" << Number(f->box.left) << "," << Number(f->box.bottom) << ","
        << Number(f->box.right) << "," << Number(f->box.top) << "]";
  }
  return out.str();
}

// Joins the marks in the order in which the page holds them, so a test also fixes the drawing
// order.
std::string ShowPage(const Page& page) {
  std::string text;
  for (const Mark& m : page.marks) text += (text.empty() ? "" : " | ") + ShowMark(m);
  return text;
}

// The expected numbers follow from a default P1-P2 of 10000 by 7200 units. Its diagonal is about
// 12322, so a pattern of 4 % is 492.9 long and "LT2" has two halves of 246.4. The adaptive
// "LT-2,4" fits two whole patterns into 1000 units, hence 250 and 250. Ticks are 0.5 % to either
// side, 36 for XT and 50 for YT.
TEST(HpglInterpreterTest, WhatTheCommandsDraw) {
  // For labels, SI0.2,0.3 is 80 by 120 units. A character advances by one and a half widths, 120,
  // so "AB" from 100 puts the next label at 340; a new line goes down by two heights, 240, from
  // 100 to -140.
  const struct {
    const char* what;
    // A label ends with \x03. Where the next letter is a hex digit, as in "CP", the literal has to
    // be split after the escape, or the compiler would read the letter as part of it.
    std::string bytes, marks;
  } cases[] = {
      {"a line", "in;sp1;pu;pa 100,100;pd;pa 200,100;pu;", "S1 (100,100)(200,100)"},
      {"moves of the plot library", "in;pu; pa 100 , 100 ;\r\npd; pa 200 , 100 ;\r\npa 200 , 200 ; pu;",
       "S1 (100,100)(200,100)(200,200)"},
      {"relative moves", "IN;PU100,100;PD;PR50,0,0,50;PU;", "S1 (100,100)(150,100)(150,150)"},
      {"a pen put down and lifted is a dot", "IN;PA10,10;PD;PU;", "S1 (10,10)"},
      {"pen 0 draws nothing", "IN;SP0;PD;PA100,0;PU;", ""},
      {"another pen breaks the line", "IN;PD;PA100,0;SP2;PA100,100;PU;",
       "S1 (0,0)(100,0) | S2 (100,0)(100,100)"},
      {"a user window", "IN;IP0,0,1000,1000;SC0,10,0,10;PA5,5;PD;PA10,5;PU;",
       "S1 (500,500)(1000,500)"},
      {"an isotropic window", "IN;IP0,0,2000,1000;SC0,10,0,10,1;PA0,0;PD;PA10,10;PU;",
       "S1 (500,0)(1500,1000)"},
      {"a window by factors", "IN;IP100,100,200,200;SC0,2,0,3,2;PA1,1;PD;PA2,2;PU;",
       "S1 (102,103)(104,106)"},
      {"scaling off again", "IN;IP0,0,1000,1000;SC0,10,0,10;SC;PA5,5;PD;PA10,5;PU;",
       "S1 (5,5)(10,5)"},
      {"IP with P1 alone moves P2 along",
       "IN;IP1000,1000;SC0,100,0,100;PA0,0;PD;PA50,50;PU;", "S1 (1000,1000)(6000,4600)"},
      {"the input window clips", "IN;IW0,0,100,100;PA50,50;PD;PA150,50,150,80,50,80;PU;",
       "S1 (50,50)(100,50) | S1 (100,80)(50,80)"},
      {"the sheet clips", "IN;PD;PA20000,0;PU;", "S1 (0,0)(11190,0)"},
      {"a dot outside is not drawn", "IN;PA20000,0;PD;PU;", ""},
      {"a circle of four chords, the pen left as it was",
       "IN;PA1000,1000;CI100,90;PD;PR0,10;PU;",
       "S1 (1100,1000)(1000,1100)(900,1000)(1000,900)(1100,1000) | S1 (1000,1000)(1000,1010)"},
      {"an arc about a point", "IN;PA100,0;PD;AA0,0,90,45;PU;", "S1 (100,0)(70.7,70.7)(0,100)"},
      {"an arc about a move", "IN;PA100,0;PD;AR-100,0,-90,90;PU;", "S1 (100,0)(0,-100)"},
      {"a rectangle's edge, the pen staying", "IN;PA10,10;EA30,20;PD;PA10,0;PU;",
       "S1 (10,10)(30,10)(30,20)(10,20)(10,10) | S1 (10,10)(10,0)"},
      {"a rectangle by a move", "IN;PA10,10;ER20,-5;", "S1 (10,10)(30,10)(30,5)(10,5)(10,10)"},
      {"filled rectangles, clipped", "IN;SP3;PA10,10;RA30,20;IW0,0,20,100;RR20,20;",
       "F3 [10,10,30,20] | F3 [10,10,20,30]"},
      {"ticks of half a percent of P1-P2", "IN;PA1000,1000;XT;YT;",
       "S1 (1000,1036)(1000,964) | S1 (1050,1000)(950,1000)"},
      {"ticks of the lengths TL gives", "IN;TL1,0;PA1000,1000;XT;", "S1 (1000,1072)(1000,1000)"},
      {"a dashed line, 4 % of P1-P2 long", "IN;LT2;PD;PA1000,0;PU;",
       "S1 dash 246.4,246.4 @0 (0,0)(1000,0)"},
      {"the pattern goes on across lines", "IN;LT2,4;PD;PA100,0;PU;PA0,100;PD;PA100,100;PU;",
       "S1 dash 246.4,246.4 @0 (0,0)(100,0) | S1 dash 246.4,246.4 @100 (0,100)(100,100)"},
      {"and across the window's edge", "IN;IW0,0,200,200;LT2,4;PA-100,0;PD;PA100,0;PU;",
       "S1 dash 246.4,246.4 @100 (0,0)(100,0)"},
      {"the pattern length in mm", "IN;LT3,10,1;PD;PA1000,0;PU;",
       "S1 dash 280,120 @0 (0,0)(1000,0)"},
      {"an adaptive pattern ends whole", "IN;LT-2,4;PD;PA1000,0;PU;",
       "S1 dash 250,250 @0 (0,0)(1000,0)"},
      {"line type 0 dots the points", "IN;LT0;PD;PA100,0,100,100;PU;",
       "D1 (0,0)(100,0)(100,100)"},
      {"LT; is solid again", "IN;LT2;LT;PD;PA100,0;PU;", "S1 (0,0)(100,0)"},
      {"labels one after the other", "IN;SI0.2,0.3;PA100,100;LBAB\x03LBC\x03",
       "L1 'AB' (100,100) 80x120 dir (1,0) | L1 'C' (340,100) 80x120 dir (1,0)"},
      {"a character move", "IN;SI0.2,0.3;PA100,100;CP2,1;LBA\x03",
       "L1 'A' (340,340) 80x120 dir (1,0)"},
      {"CP; is a new line under the first", "IN;SI0.2,0.3;PA100,100;LBAB\x03" "CP;LBC\x03",
       "L1 'AB' (100,100) 80x120 dir (1,0) | L1 'C' (100,-140) 80x120 dir (1,0)"},
      {"line ends in a label", "IN;SI0.2,0.3;PA100,100;LBAB\r\nC\bD\x03",
       "L1 'AB' (100,100) 80x120 dir (1,0) | L1 'C' (100,-140) 80x120 dir (1,0) | "
       "L1 'D' (100,-140) 80x120 dir (1,0)"},
      {"labels upwards", "IN;SI0.2,0.3;DI0,1;PA100,100;LBAB\x03LBC\x03",
       "L1 'AB' (100,100) 80x120 dir (0,1) | L1 'C' (100,340) 80x120 dir (0,1)"},
      {"a direction relative to P1-P2", "IN;IP0,0,100,200;DR1,1;LBA\x03",
       "L1 'A' (0,0) 0.8x3 dir (0.4,0.9)"},
      {"the default size goes with P1-P2", "IN;IP0,0,4000,2000;LBA\x03IP0,0,8000,4000;LBB\x03",
       "L1 'A' (0,0) 30x30 dir (1,0) | L1 'B' (45,0) 60x60 dir (1,0)"},
      {"SI; and SR; sizes", "IN;SI;LBA\x03SR;LBB\x03",
       "L1 'A' (0,0) 76x108 dir (1,0) | L1 'B' (114,0) 75x108 dir (1,0)"},
      {"a slant", "IN;SL0.364;LBA\x03SL;LBB\x03",
       "L1 'A' (0,0) 75x108 dir (1,0) slant 0.4 | L1 'B' (112.5,0) 75x108 dir (1,0)"},
      {"symbol mode marks the ends of moves", "IN;SI0.2,0.3;SM*;PA100,100;PD;PA200,100;PU;SM;PA0,0;",
       "L1 '*' (60,40) 80x120 dir (1,0) | L1 '*' (160,40) 80x120 dir (1,0) | "
       "S1 (100,100)(200,100)"},
      {"DF leaves P1-P2 and the pen", "IN;IP0,0,100,100;SP2;LT2;DF;PD;PA10,0;PU;",
       "S2 (0,0)(10,0)"},
  };
  for (const auto& c : cases) {
    const Drawing d = ReadDrawing(c.bytes);
    // Stops here on a wrong count, since the next line reads pages[0].
    ASSERT_EQ(d.pages.size(), 1u) << c.what;
    EXPECT_EQ(ShowPage(d.pages[0]), c.marks) << c.what;
    // These two checks make sure that the marks come from commands that were understood, not from
    // a reader that passed over part of the row.
    EXPECT_TRUE(d.skipped.empty()) << c.what;
    EXPECT_EQ(d.refused, 0) << c.what;
  }
}

// The first PG finds no ink and starts nothing, the doubled PG in the middle adds no blank page,
// and the one at the end opens no third.
TEST(HpglInterpreterTest, PgBeginsANewPageAfterOneWithInk) {
  const Drawing d = ReadDrawing("IN;PG;PD;PA10,0;PU;PG;PG;PD;PA0,10;PU;PG;");
  ASSERT_EQ(d.pages.size(), 2u);
  EXPECT_EQ(ShowPage(d.pages[0]), "S1 (0,0)(10,0)");
  // The pen's position carries over: the second page starts at 10,0, where the first one ended.
  EXPECT_EQ(ShowPage(d.pages[1]), "S1 (10,0)(0,10)");
  // Input without any ink still gives one page, so pages[0] exists for it.
  EXPECT_EQ(ReadDrawing("PG;").pages.size(), 1u);
}

// Skipped commands are counted by their two letters, whatever their numbers, and the line after
// them is drawn as usual.
TEST(HpglInterpreterTest, OtherCommandsAreSkippedAndCounted) {
  const Drawing d = ReadDrawing("IN;WG10,0,90;FT1;WG10,90,90;PD;PA10,0;PU;");
  EXPECT_EQ(d.skipped, (std::map<std::string, int>{{"FT", 1}, {"WG", 2}}));
  EXPECT_EQ(ShowPage(d.pages[0]), "S1 (0,0)(10,0)");
}

// A refused command leaves the earlier setting in force: LT9 keeps the solid line, a scale of zero
// width keeps plotter units, and DI0,0 and SI1 keep the direction and the default size of 75 by
// 108. In the first row the complete point is still drawn and only the lone 20 is dropped.
TEST(HpglInterpreterTest, NumbersOutOfRangeDoNothing) {
  const struct {
    std::string bytes, marks;
  } cases[] = {
      {"IN;PD;PA10,0,20;PU;", "S1 (0,0)(10,0)"},  // half a point
      {"IN;LT9;PD;PA10,0;PU;", "S1 (0,0)(10,0)"},
      {"IN;SC0,0,0,10;PD;PA10,0;PU;", "S1 (0,0)(10,0)"},
      {"IN;LT2,-1;LT;PD;PA10,0;PU;", "S1 (0,0)(10,0)"},
      {"IN;DI0,0;SI1;LBA\x03", "L1 'A' (0,0) 75x108 dir (1,0)"},
  };
  for (const auto& c : cases) {
    const Drawing d = ReadDrawing(c.bytes);
    EXPECT_EQ(ShowPage(d.pages[0]), c.marks) << c.bytes;
    // Asks for more than zero and not for a fixed count, because the last row holds two commands
    // that are refused.
    EXPECT_GT(d.refused, 0) << c.bytes;
  }
}

// P1-P2 is one unit wide and spans .0001 user units, so a user unit is 10000 plotter units and the
// numbers that follow land far beyond the sheet.
TEST(HpglInterpreterTest, FarCoordinatesStayFiniteAndOffTheSheet) {
  const Drawing d = ReadDrawing("IN;IP0,0,1,1;SC0,.0001,0,.0001;PD;PA1e9,1e9;PU;CI999999999,.1;"
                                "SI99999,99999;LBfar\x03");
  for (const Mark& m : d.pages[0].marks) {
    // Only strokes are checked here; a label is passed over. A page without strokes also passes,
    // as clipping may leave nothing.
    if (const auto* s = std::get_if<Stroke>(&m)) {
      for (const Point& p : s->points) EXPECT_TRUE(kSheet.Contains(p)) << ShowMark(m);
    }
  }
}

}  // namespace
}  // namespace qx::hpgl
