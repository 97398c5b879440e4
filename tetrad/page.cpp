#include "tetrad/page.h"

#include "diagrams/panel.h"
#include "diagrams/stepplots.h"
#include "diagrams/stereonet.h"
#include "diagrams/zijderveld.h"

namespace tetrad {
namespace {

namespace dg = qx::diagrams;
using qx::hpgl::Plotter;

constexpr float kPageLength = 25, kPageWidth = 19;  // cm
constexpr float kDiagram = 5.3f;                    // cm
constexpr float kTitleY = 2;                        // the title and step list start here
// The diagrams across a band: 2, 2 + 5.3 + 0.5, 2 + 2 x 5.3 + 1.
constexpr float kColumns[] = {kTitleY, kTitleY + kDiagram + 0.5f, kTitleY + 2 * kDiagram + 1};

void PageFrame(Plotter& plot) {
  plot.PlotArea(0, 0, kPageLength, kPageWidth);
  plot.Scale(0, kPageLength, 0, kPageWidth);
}

// The top of band k: 0.4, 6.4, 12.4 and 18.4 cm down the page.
float BandTop(int picture) { return 6.0f * static_cast<float>(picture) - 5.6f; }

}  // namespace

void BeginPage(Plotter& plot, const std::string& date) {
  plot.PlotterInit();
  plot.LabelDirection(90);
  PageFrame(plot);
  plot.SelectPen(1);
  plot.Plot(kPageLength, kPageWidth, qx::hpgl::kPenUpBefore);
  plot.CharSize(0.1f, 0);
  plot.LabelRight(date);
}

void DrawBand(Plotter& plot, const qx::StepTable& t, int picture, int system) {
  const float x0 = BandTop(picture);
  PageFrame(plot);
  plot.SelectPen(2);
  plot.CharSize(0.2f, 0);
  plot.Plot(x0 + 0.5f, kTitleY, qx::hpgl::kPenUpBefore);
  plot.Label(t.header.name + "    " + t.header.identification);
  plot.SelectPen(1);
  plot.CharSize(0.09f, 0);
  plot.Plot(x0 + 0.82f, kTitleY, qx::hpgl::kPenUpBefore);
  // One label a step, each going on where the last ended: one line.
  for (int i = 1; i <= t.count; ++i) plot.Label(dg::StepListEntry(t[i].name));

  const dg::DiagramStyle style = dg::FourSampleStyle();
  const float x = x0 + 0.9f;
  plot.PlotArea(x, kColumns[0], kDiagram, kDiagram);
  dg::ZijderveldPanel(plot, t, system, 0, kDiagram, style);
  plot.PlotArea(x, kColumns[1], kDiagram, kDiagram);
  dg::StereonetPanel(plot, t, system, kDiagram, style);
  plot.PlotArea(x, kColumns[2], kDiagram, kDiagram);
  dg::IntensityPanel(plot, t, kDiagram, style);
}

}  // namespace tetrad
