#include "triview/shell.h"

#include "lib/errors.h"
#include "lib/plotfiles.h"
#include "platform/clock.h"
#include "triview/questions.h"
#include "triview/suscnames.h"

namespace triview {

void PrintBanner(qx::Console& c) {
  qx::PrintPlotBanner(c, "        T R I V I E W                     version 3.3  14/VI/1995     ",
                      "        -------------");
}

void StartUp(qx::Console& c, TriviewState& s) {
  qx::ChooseSampleFiles(c, s.files);
  if (s.files.suffix == "QXD") {
    AskSusceptibilityFolder(c, s.susceptibility_folder);
    s.susceptibility_names = ScanSusceptibilityNames(c, s.files, s.susceptibility_folder);
  }
  qx::AskPlotFolder(c, s.plot_folder);
}

void PlotLoop(qx::Console& c, TriviewState& s, const PlotOutput& output) {
  for (;;) {
    try {
      AskPlotChoice(c, s.plot);
      s.do_all = AskDoAll(c, s.files.suffix);
      PlotSamples(c, s, output);
      if (s.do_all || qx::AskQuit(c)) return;
    } catch (const qx::RunTimeError& e) {
      qx::ShowError(c, e);
    }
  }
}

void RunTriview(qx::Console& c) {
  PrintBanner(c);
  qx::StartupPause(2);
  TriviewState state;
  StartUp(c, state);
  PlotLoop(c, state);
}

}  // namespace triview
