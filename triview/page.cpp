#include "triview/page.h"

#include "diagrams/panel.h"
#include "diagrams/stepplots.h"
#include "diagrams/stereonet.h"
#include "diagrams/zijderveld.h"
#include "lib/coordsys.h"

namespace triview {
namespace {

namespace dg = qx::diagrams;
using qx::hpgl::Plotter;

constexpr float kPageLength = 25, kPageWidth = 18.4f;  // cm
constexpr int kStepsPerLine = 15;
constexpr float kStepLineSpacing = 0.35f;                // cm
constexpr float kSixDiagrams = 8, kOneDiagram = 16;    // sizes, cm

void PageFrame(Plotter& plot) {
  plot.PlotArea(0, 0, kPageLength, kPageWidth);
  plot.Scale(0, kPageLength, 0, kPageWidth);
}

void Header(Plotter& plot, const qx::StepTable& t) {
  plot.SelectPen(2);
  plot.CharSize(0.25f, 0);
  plot.Plot(0.2f, 1.5f, qx::hpgl::kPenUpBefore);
  plot.Label(t.header.name + "    " + t.header.identification);
  plot.SelectPen(1);
  plot.CharSize(0.15f, 0);
  float x = 0.75f;
  const std::vector<std::string> lines = StepListLines(t);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) x += kStepLineSpacing;
    plot.Plot(x, 1.5f, qx::hpgl::kPenUpBefore);
    plot.Label(lines[i]);
  }
}

// The six diagrams: three rows down the page, two columns across.
void SixDiagrams(Plotter& plot, const qx::StepTable& t, const Page& page,
                 const dg::DiagramStyle& style) {
  const float s = kSixDiagrams;
  const float rows[] = {1, 0.95f * s + 1, 2 * s + 1}, columns[] = {1, s + 3};
  const auto place = [&](int row, int column) {
    plot.PlotArea(rows[row], columns[column], s, s);
  };
  place(0, 0);
  dg::UncertaintyPanel(plot, t, s);
  place(0, 1);
  dg::IntensityPanel(plot, t, s, style);
  place(1, 0);
  if (page.susceptibility)
    dg::SusceptibilityPanel(plot, *page.susceptibility, s);
  else
    dg::ZijderveldPanel(plot, t, qx::kGeographic, page.plot.projection, s, style);
  place(1, 1);
  dg::ZijderveldPanel(plot, t, qx::kStratigraphic, page.plot.projection, s, style);
  place(2, 0);
  dg::StereonetPanel(plot, t, qx::kGeographic, s, style);
  place(2, 1);
  dg::StereonetPanel(plot, t, qx::kStratigraphic, s, style);
}

void OneDiagram(Plotter& plot, const qx::StepTable& t, const Page& page,
                const dg::DiagramStyle& style) {
  const int choice = page.plot.choice;
  plot.PlotArea(1, 1, kOneDiagram, kOneDiagram);
  if (choice <= 3)
    dg::ZijderveldPanel(plot, t, choice, page.plot.projection, kOneDiagram, style);
  else if (choice <= 6)
    dg::StereonetPanel(plot, t, choice - 3, kOneDiagram, style);
  else
    dg::IntensityPanel(plot, t, kOneDiagram, style);
}

}  // namespace

std::vector<std::string> StepListLines(const qx::StepTable& t) {
  std::vector<std::string> lines(1);
  for (int i = 1; i <= t.count; ++i) {
    lines.back() += dg::StepListEntry(t[i].name);
    if (i % kStepsPerLine == 0) lines.emplace_back();
  }
  return lines;
}

void DrawPage(Plotter& plot, const qx::StepTable& t, const Page& page) {
  plot.PlotterInit();
  plot.LabelDirection(90);
  PageFrame(plot);
  Header(plot, t);
  const dg::DiagramStyle style = dg::OneSampleStyle(page.plot.line_kind);
  if (page.plot.choice == 0)
    SixDiagrams(plot, t, page, style);
  else
    OneDiagram(plot, t, page, style);
  // In the character size the last diagram left, ending at the corner.
  PageFrame(plot);
  plot.Plot(kPageLength, kPageWidth, qx::hpgl::kPenUpBefore);
  plot.LabelRight(page.date);
}

}  // namespace triview
