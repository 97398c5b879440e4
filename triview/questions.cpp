#include "triview/questions.h"

#include "lib/qxfiles.h"
#include "lib/rinput.h"

namespace triview {
namespace {

void ShowPlotMenu(qx::Console& c) {
  c.PrintLine("What do you want to plot:");
  c.PrintLine("All (0): Zijderveld Core, Geo, Strati; Stereograph Geo, Strati; Intensity");
  c.PrintLine("Zijderveld : (1) Core; (2) Geographic; (3) Stratigraphic coordinates");
  c.PrintLine("Stereograph: (4) Core; (5) Geographic; (6) Stratigraphic coordinates");
  c.Print("Intensity vs Step (7)");
}

// The two pairs of axes of the projections, drawn with the corner and bar
// of code page 437.
void ShowProjectionPicture(qx::Console& c) {
  c.PrintLine("Orthogonal Plot Projection:   0:  N,N       1:  N,UP");
  c.PrintLine(std::string(35, ' ') + "\xC0\xC4" + "E,UP" + std::string(8, ' ') + "\xC0\xC4" +
              "E,E");
}

std::int16_t AskProjection(qx::Console& c) {
  c.NewLine();
  ShowProjectionPicture(c);
  for (;;) {
    std::string answer = "0";
    qx::AskKey(c, "Which projection?", answer);
    if (answer == "0" || answer == "1") return static_cast<std::int16_t>(answer[0] - '0');
  }
}

}  // namespace

void AskSusceptibilityFolder(qx::Console& c, std::string& folder) {
  c.PrintLine("If there is susceptibility data (.QXS files),");
  qx::AskString(c, std::string(17, ' ') + "what is the path?", folder);
  folder = qx::FolderAnswer(folder);
}

void AskPlotChoice(qx::Console& c, PlotChoice& plot) {
  c.NewLine();
  ShowPlotMenu(c);
  qx::AskIntegerUntil(
      c, std::string(16, ' ') + "option", plot.choice,
      [](std::int16_t n) { return n >= 0 && n <= 7; }, [](std::int16_t) {});
  if (plot.choice <= 3) plot.projection = AskProjection(c);
  c.NewLine();
  std::string dashed = "O";
  qx::AskYesNoKey(c, "Allow dashed lines?", dashed);
  plot.line_kind = dashed == "N" ? -1 : 2;
}

bool AskDoAll(qx::Console& c, const std::string& suffix) {
  c.NewLine();
  c.Print("Do all *." + suffix + " files in the directory?");
  std::string all = "N";
  qx::AskYesNoKey(c, "", all);
  return all == "O";
}

}  // namespace triview
