// HPGL: the plot library of hemis, triview and tetrad. Drawing calls in the
// caller's own units become HP-GL pen-plotter commands written as text to a
// plot file that the caller opens, hands over and closes; the library never
// opens, flushes or closes it. The plotter's own scaling stays off: every
// coordinate is converted here and written in plotter units (400 per
// centimetre), so that the file reads the same on any plotter or viewer.
//
// What the file holds: lower-case two-letter mnemonics, parameters between
// ",", each command closed by ";"; label text follows "lb" and is closed by
// ETX (code 3) with no ";". Numbers come in two forms:
//   - free: the programs' number form, a blank or "-", the digits, one
//     trailing blank (" 2250 ", "-50 "). Coordinates, radii, chord angles,
//     pen numbers and line types are first rounded to the nearest integer,
//     halves away from zero (2.5 gives 3, -2.5 gives -3);
//   - fixed: the picture "###.####" ("  4.0000", " -0.8330"), and
//     "####.###" for the pen velocity.
// Some routines end the text line with carriage return and line feed, the
// others leave the next command on the same line: each routine's comment
// says which.
//
// Faults, reported as qx::RunTimeError with the classic numbers:
//   - 11 "Division by zero": Scale with an empty window, the axes, ticks and
//     number series with step 0, a symbol of the character's size before
//     any window;
//   - 6 "Overflow": a rounded number outside -32768..32767, a fixed number
//     that does not fit its picture, anything not finite;
//   - a write the file refuses: 61 for a full disk and the file module's
//     number for what errno tells (qx::FileErrorNumber), 57 "Device I/O
//     error" when it tells nothing.
// Each command's whole text is built before any of it is written, so a
// fault of arithmetic leaves what earlier commands wrote and never a part
// of a command, and the routine leaves the state as it was. A file that refused a
// write stays refused: every later call on the same Plotter reports the same
// number and writes nothing. The caller closes the file and checks that the
// close succeeded: the library writes through the stream's buffer and never
// flushes it.
#pragma once

#include <functional>
#include <ostream>
#include <string>
#include <string_view>

#include "hpgl/numbers.h"

namespace qx::hpgl {

// The library's state record, one per program: it outlives plot files, so
// that an appended plot draws with the window, line type and character size
// the last plot left. Before the first PlotterInit there is no window and
// every point falls at the plotter's origin. Only Plotter reads or changes it.
class PlotState {
 private:
  friend class Plotter;
  // Drawing area, plotter units: lower left P1, upper right P2.
  float P1x = 0, P1y = 0, P2x = 0, P2y = 0;
  float areaWidth = 0, areaHeight = 0;
  // The user window last given to Scale.
  float xMin = 0, xMax = 0, yMin = 0, yMax = 0;
  float xRange = 0, yRange = 0;
  // User units to plotter units: X = SX x + OX, Y = SY y + OY.
  float SX = 0, OX = 0, SY = 0, OY = 0;
  // Current character size, centimetres.
  float charWidth = 0, charHeight = 0;
};

// The pen code of the move routines: what is written around the move.
inline constexpr int kPenUpBefore = -1;    // "pu; " before: a move
inline constexpr int kPenDownBefore = -2;  // "pd; " before: the move draws
inline constexpr int kPenUpAfter = 1;      // " pu;" after
inline constexpr int kPenDownAfter = 2;    // " pd;" after
inline constexpr int kPenAsItIs = 0;       // any other value: nothing

// The symbol kinds of Symbol.
inline constexpr int kSquare = 1, kTriangle = 2, kCross = 3, kDiamond = 4, kCircle = 5;

// One plot file being written with the program's state record. Single
// precision throughout. "User units" are those of the window last set by
// Scale; sizes in "cm" are centimetres on the plotter.
class Plotter {
 public:
  Plotter(PlotState& state, std::ostream& file) : s_(state), file_(file) {}

  // ---- Set-up and state ---------------------------------------------------

  // "in;" and what DefaultWindow writes; characters 0.19 x 0.27 cm.
  // No line end.
  void PlotterInit();
  // The default area P1 (250, 279), P2 (10250, 7479), "ip;", then
  // Scale(250, 10250, 279, 7479): user units are plotter units. No line end.
  void DefaultWindow();
  // The area of a diagram, in cm from the default P1: "ip" P1 "," P2 ";".
  // The transform stays as it was until the caller's Scale. Ends the line.
  void PlotArea(float x0, float y0, float width, float height);
  // Maps the window onto the area (xMin to P1x, xMax to P2x, and so for y):
  // "sc;". Error 11 for an empty window. No line end.
  void Scale(float xMin, float xMax, float yMin, float yMax);
  // "sp" n ";". No line end.
  void SelectPen(int n);
  // "lt" kind "," length ";" for kind >= 0, with a length below 0.1 taken
  // as 4; "lt;" (solid) for a negative kind. No line end.
  void LineType(int kind, float length);
  // "si" width "," height ";" in cm, a height below 0.000001 taken as
  // 1.44 width; a width below 0.000001 writes "si;" (0.19 x 0.27 cm).
  // No line end.
  void CharSize(float width, float height);
  // "di" cos "," sin ";" of the angle in degrees counter-clockwise from +x,
  // exact at the multiples of 90. No line end.
  void LabelDirection(float angle);
  // "pu;". No line end.
  void PenUp();

  // ---- Moves and drawing --------------------------------------------------

  // "pa" X "," Y ";" in plotter units with the pen code's texts around it.
  // Ends the line.
  void HpAbsolute(float X, float Y, int pen);
  // The same with "pr", a move by (dX, dY). Ends the line.
  void HpRelative(float dX, float dY, int pen);
  // HpAbsolute of the user point (x, y). Ends the line.
  void Plot(float x, float y, int pen);
  // HpRelative of the user move (dx, dy). Ends the line.
  void PlotRelative(float dx, float dy, int pen);
  // "ci" radius "," chord ";": a circle about the pen, the radius in user
  // units of x, the chord angle in degrees. Ends the line.
  void Circle(float radius, float chord);
  // "lt;" and a marker of `size` user units centred on the pen, which
  // comes back to the centre: kSquare, kTriangle (apex towards -x),
  // kCross (drawn with the pen down, lifted after), kDiamond (a circle of
  // four chords), kCircle. A size of 0 or less takes the character width.
  // Ends the line, except for another kind, which writes "lt;pu;" only.
  void Symbol(int kind, float size);
  // Symbol with the size in cm.
  void SymbolCm(int kind, float size);
  // A cross at x1, x1 + s, ... while not past x2 on the line at height y,
  // moving with the pen up; s is 0.9999 of the step, towards x2. Then
  // "pu;". Error 11 for step 0. No line end.
  void TicksX(float y, float x1, float x2, float step);
  // The same up the vertical line at x.
  void TicksY(float x, float y1, float y2, float step);
  // A line from x1 to x2 at height y with a cross at x1 and every step from
  // it, when at least one step fits; then "pu;". Crosses are 1 % of the
  // window's x range. Error 11 for step 0. No line end.
  void AxisX(float y, float x1, float x2, float step);
  // The same, vertical, at x.
  void AxisY(float x, float y1, float y2, float step);

  // ---- Labels -------------------------------------------------------------
  // Positions are HP-GL character moves: spaces along the label direction
  // (1.5 character widths) and lines across it. A character fills two
  // thirds of its space, so a text of n characters shows its middle
  // 0.5 (n - 1) + 0.333 spaces and its end n - 0.333 spaces from its start.

  // "cp" spaces "," lines ";", a magnitude below 0.001 written as 0.
  // Ends the line.
  void CharMove(float spaces, float lines);
  // "cp;": the label's carriage return and line feed. No line end.
  void CharReturn();
  // "lb" text ETX. Ends the line.
  void Label(std::string_view text);
  // The text with its visible middle on the user point (x, y), `lines`
  // lines across. Ends the line.
  void LabelCentred(float x, float y, float lines, std::string_view text);
  // The text with its visible end on the pen. Ends the line.
  void LabelRight(std::string_view text);
  // The text two thirds high, 0.15 line down; the pen ends 0.15 line above
  // the line it began on. Ends the line.
  void LabelSubscript(std::string_view text);
  // The text two thirds high, 0.3 line up; the pen ends where it began.
  // Ends the line.
  void LabelSuperscript(std::string_view text);
  // "lb" and the value through the picture `format` (the free form when it
  // is empty), ETX. No line end.
  void NumberLabel(float value, std::string_view format);
  // The values x1, x1 + step, ... (INT((x2 - x1) / step) + 1 of them) at
  // height y, each through `format` and ended at its point, a quarter line
  // down. A line end after each. Error 11 for step 0.
  void NumbersXBeside(float y, float x1, float x2, float step, std::string_view format);
  // The values y1, y1 + step, ... at x, each centred on its point, 1.1
  // lines below. A line end after each.
  void NumbersYBelow(float x, float y1, float y2, float step, std::string_view format);

  // ---- Further routines: no program calls them; they complete the set -----

  // "pd;". Ends the line.
  void PenDown();
  // "in;". No line end.
  void PlotterReset();
  // "df;". No line end.
  void PlotterDefaults();
  // "tl" positive "," negative ";" in percent, values below 0.001 written
  // as 0. Ends the line.
  void TickLength(float positive, float negative);
  // "vs" v ";" through "####.###", or "vs;" below 0.1. No line end.
  void PenVelocity(float v);
  // "sr" width "," height ";" in percent of the area, a height below
  // 0.000001 taken so that the characters keep the 1.44 proportion; a
  // width below 0.000001 writes "sr;". No line end.
  void CharSizeRelative(float width, float height);
  // "dr" run "," rise ";" scaled to 50 for the larger one; run and rise not
  // negative, not both zero (error 11). No line end.
  void LabelDirectionRelative(float run, float rise);
  // "sl" tan(angle) ";", or "sl;" when the magnitude is below 1 degree.
  // No line end.
  void CharSlant(float angle);
  // "sm" and the first character of c, ";". No line end.
  void SymbolMode(std::string_view c);
  // "sm;". No line end.
  void SymbolModeOff();
  // "aa" X "," Y "," angle "," chord ";": an arc about the user point.
  // Ends the line.
  void ArcAbsolute(float x, float y, float angle, float chord);
  // "ar" with the centre a user move from the pen. Ends the line.
  void ArcRelative(float dx, float dy, float angle, float chord);
  // Moves the area by (dx, dy) cm: "ip" P1 ";sc;" with the transform made
  // anew for the stored window. Ends the line.
  void ShiftOriginCm(float dx, float dy);
  // The same with the move in user units.
  void ShiftOrigin(float dx, float dy);
  // The outline of the area, the corners unrounded. Ends the line.
  void FrameArea();
  // The values x1, x1 + step, ... at height y, each centred on its point a
  // line below; one line end after the last.
  void NumbersX(float y, float x1, float x2, float step, std::string_view format);
  // The same with the values written divided by 10^e.
  void NumbersXScaled(float y, float x1, float x2, float step, float e, std::string_view format);
  // The values y1, y1 + step, ... at x, each ended a space before its
  // point; one line end after the last.
  void NumbersY(float x, float y1, float y2, float step, std::string_view format);
  // The values divided by 10^e, each begun 0.4 space after its point.
  void NumbersYScaled(float x, float y1, float y2, float step, float e, std::string_view format);
  // "10" with the value as its exponent (the number text with its leading
  // blank) at x1, x1 + step, ... a line below height y. Ends the line after
  // each.
  void PowersX(float y, float x1, float x2, float step);
  // The same up the line at x, ended before its point.
  void PowersY(float x, float y1, float y2, float step);

 private:
  enum class Along { kX, kY };
  struct SeriesLayout {
    float spaces, lines;     // the character move from each point
    bool line_each = false;  // a line end after each value, else after the last
  };

  // The one way to the file: the whole text of one or more commands.
  void Write(std::string_view text);
  void Move(std::string_view command, float X, float Y, int pen);
  void Tick();
  void Ticks(Along along, float at, float from, float to, float step);
  void Axis(Along along, float at, float from, float to, float step);
  void PlotAlong(Along along, float at, float v, int pen);
  void Shift(float dX, float dY);
  void EachValue(Along along, float at, float from, float to, float step, float spaces, float lines,
                 const std::function<void(float)>& label);
  void NumberSeries(Along along, float at, float from, float to, float step, float divisor,
                    const SeriesLayout& layout, std::string_view format);
  void Powers(Along along, float at, float from, float to, float step, float spaces, float lines);
  void LabelScript(std::string_view text, float before, float after);

  PlotState& s_;
  std::ostream& file_;
  CommandText text_;  // the text of the command being built
  int refused_ = 0;   // the error number of a write the file refused
};

}  // namespace qx::hpgl
