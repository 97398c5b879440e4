// Plot files of the edge cases, compared byte for byte with the committed
// copies under tests/golden/ (`make golden` writes them anew).
#include "tests/support/golden.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "hpgl/hpgl.h"
#include "tests/hpgl/everyroutine.h"
#include "tests/hpgl/plotfile.h"

namespace qx::hpgl {
namespace {

using test::CentimetreWindow;
using test::DrawEveryRoutine;

// A call starts from a PlotState of its own, so no case inherits the window or character size of
// another, and draw has to set up whatever it needs.
std::string PlotOf(void (*draw)(Plotter&)) {
  PlotState state;
  std::ostringstream file;
  Plotter plot(state, file);
  draw(plot);
  return file.str();
}

TEST(HpglGoldenTest, EdgeCases) {
  const struct {
    const char* name;
    void (*draw)(Plotter&);
  } files[] = {
      {"first-line",
       [](Plotter& p) {
         p.PlotterInit();
         p.Plot(0, 0, kPenUpBefore);
       }},
      {"centimetre-window",
       [](Plotter& p) {
         CentimetreWindow(p);
         p.Plot(0, 0, kPenDownAfter);
       }},
      {"line-types",
       [](Plotter& p) {
         p.PlotterInit();
         p.LineType(2, 0);
         p.LineType(-1, 0);
       }},
      {"character-sizes",
       [](Plotter& p) {
         p.PlotterInit();
         p.CharSize(0.3f, 0);
         p.CharSize(0, 5);
       }},
      {"symbols",
       [](Plotter& p) {
         CentimetreWindow(p);
         p.CharSize(0.25f, 0);
         for (const int kind : {kSquare, kTriangle, kCross}) {
           p.Plot(0, 0, kPenUpBefore);
           p.Symbol(kind, 0.25f);
         }
         // Size 0 takes the character's width set above: 0.25 cm is 100 plotter units, which gives
         // the cross arms of 50.
         p.Symbol(kCross, 0);
         // No symbol has the number 7, so this adds only the solid line type and a lifted pen.
         p.Symbol(7, 1);
       }},
      {"axis-shorter-than-a-step",
       [](Plotter& p) {
         CentimetreWindow(p);
         // No whole step of 1 fits in 0.5, so the file holds the axis line without a tick.
         p.AxisX(0, 0, 0.5f, 1);
       }},
      {"ticks-descending",
       [](Plotter& p) {
         CentimetreWindow(p);
         // The ticks run down from 10 although the step is positive.
         p.TicksX(0, 10, 0, 5);
       }},
      {"small-character-move",
       [](Plotter& p) {
         p.PlotterInit();
         p.CharMove(0.0004f, -1);
       }},
      {"label-centred",
       [](Plotter& p) {
         CentimetreWindow(p);
         p.LabelCentred(0, 0, 0.5f, "12");
       }},
      {"every-routine", DrawEveryRoutine},
  };
  // The case's name is part of the file name, "symbols" being compared with hpgl-symbols.hpg, so a
  // renamed case needs a golden file of the new name.
  for (const auto& f : files)
    qx::test::ExpectGolden(qx::test::GoldenFile(std::string("hpgl-") + f.name + ".hpg"),
                           PlotOf(f.draw));
}

}  // namespace
}  // namespace qx::hpgl
