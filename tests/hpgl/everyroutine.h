// A page that calls every routine of the library: three panels (axes with
// their numbers, symbols and circles, labels and scripts) in a frame.
#pragma once

#include "hpgl/hpgl.h"

namespace qx::hpgl::test {

inline void AxesPanel(Plotter& p) {
  p.PlotArea(1.5f, 1.5f, 10, 7);
  p.Scale(0, 10, 0, 7);
  p.CharSize(0.2f, 0);
  p.FrameArea();
  p.TickLength(0.5f, 0.5f);
  p.AxisX(0, 0, 10, 2);
  p.AxisY(0, 0, 7, 1);
  p.TicksX(7, 0, 10, 1);
  p.TicksY(10, 7, 0, 1);
  p.NumbersX(0, 0, 10, 2, "##");
  p.NumbersY(0, 0, 6, 2, "#");
  p.NumbersXBeside(7, 2, 8, 6, "#.#");
  p.NumbersYBelow(10, 1, 5, 4, "#");
  p.NumbersXScaled(3.5f, 0, 10, 5, 1, "#.#");
  p.NumbersYScaled(5, 1, 5, 4, -1, "##");
  p.PowersX(5.5f, 2, 8, 3);
  p.PowersY(8, 1, 3, 2);
  // a decay curve through the axes
  p.LineType(2, 0.8f);
  p.Plot(0, 6.5f, kPenUpBefore);
  for (int i = 1; i <= 20; ++i) {
    const float x = static_cast<float>(i) / 2;
    p.Plot(x, 6.5f / (1 + x * x / 4), kPenDownBefore);
  }
  p.PenUp();
  p.LineType(-1, 0);
}

inline void SymbolsPanel(Plotter& p) {
  p.PlotArea(13, 1.5f, 10, 7);
  p.Scale(-5, 5, -3.5f, 3.5f);
  p.FrameArea();
  p.CharSize(0.3f, 0);
  for (int kind = kSquare; kind <= kCircle; ++kind) {
    p.Plot(-4 + 2 * static_cast<float>(kind - 1), 2.5f, kPenUpBefore);
    p.Symbol(kind, 0.6f);
    p.Plot(-4 + 2 * static_cast<float>(kind - 1), 1.5f, kPenUpBefore);
    p.SymbolCm(kind, 0);
  }
  p.Symbol(7, 1);
  p.Plot(-2.5f, -0.5f, kPenUpBefore);
  p.Circle(1.2f, 5);
  // a half circle over (3, -1), and one over (1, -1) from where it ended
  p.Plot(4, -1, kPenUpBefore);
  p.PenDown();
  p.ArcAbsolute(3, -1, 180, 10);
  p.ArcRelative(-1, 0, 180, 10);
  p.PenUp();
  p.SymbolMode("*");
  p.Plot(-4, -3, kPenUpBefore);
  p.PlotRelative(1, 1, kPenDownBefore);
  p.HpRelative(400, -400, kPenDownBefore);
  p.SymbolModeOff();
  p.PenUp();
  p.ShiftOriginCm(0.5f, 0);
  p.Plot(3, -3, kPenUpBefore);
  p.Plot(4, -2, kPenDownBefore);
  p.PenUp();
  p.ShiftOrigin(-0.5f, 0);
}

inline void LabelsPanel(Plotter& p) {
  p.PlotArea(1.5f, 10, 21.5f, 6.5f);
  p.Scale(0, 21.5f, 0, 6.5f);
  p.FrameArea();
  p.CharSize(0.4f, 0);
  p.LabelCentred(10.75f, 5.5f, 0, "EVERY ROUTINE");
  p.CharSize(0, 0);
  p.Plot(1, 4, kPenUpBefore);
  p.Label("Label, then CharReturn:");
  p.CharReturn();
  p.Label("the next line");
  p.Plot(20, 4, kPenUpBefore);
  p.LabelRight("ends here");
  p.Plot(1, 2, kPenUpBefore);
  p.Label("A");
  p.LabelSubscript("sub");
  p.Label(" B");
  p.LabelSuperscript("sup");
  p.NumberLabel(3.14159f, "");
  p.NumberLabel(2.5f, " ##.##");
  p.CharSizeRelative(1, 0);
  p.CharSlant(20);
  p.Plot(12, 2, kPenUpBefore);
  p.Label("slanted");
  p.CharSlant(0);
  p.CharSizeRelative(0, 0);
  p.LabelDirectionRelative(1, 1);
  p.Plot(17, 0.5f, kPenUpBefore);
  p.Label("rising");
  p.LabelDirection(0);
  p.CharMove(1, -1);
  p.Label("moved");
}

inline void DrawEveryRoutine(Plotter& p) {
  p.PlotterInit();
  p.PlotterReset();
  p.PlotterDefaults();
  p.DefaultWindow();
  p.SelectPen(1);
  p.PenVelocity(20);
  p.PenVelocity(0);
  p.LineType(-1, 0);
  p.LabelDirection(0);
  // the default area's outline, with every pen code
  p.HpAbsolute(250, 279, kPenUpBefore);
  p.HpAbsolute(10250, 279, kPenDownBefore);
  p.HpAbsolute(10250, 7479, kPenDownAfter);
  p.HpAbsolute(250, 7479, kPenAsItIs);
  p.HpAbsolute(250, 279, kPenUpAfter);
  AxesPanel(p);
  SymbolsPanel(p);
  LabelsPanel(p);
  p.PenUp();
  p.SelectPen(0);
}

}  // namespace qx::hpgl::test
