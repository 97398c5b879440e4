#include "triview/shell.h"

#include "lib/errors.h"
#include "lib/qxfiles.h"
#include "lib/rinput.h"
#include "lib/screentext.h"
#include "platform/clock.h"
#include "triview/questions.h"
#include "triview/suscnames.h"

namespace triview {

void PrintBanner(qx::Console& c) {
  c.Colour(qx::colours::kBrown);
  qx::PrintFramedBanner(c, {
      "",
      "        T R I V I E W                     version 3.3  14/VI/1995     ",
      "        -------------",
      "",
      "        Plotting of Zijderveld Diagrams, Stereographs and",
      "        Intesnity plots.  Produces .HPG files in HPGL.",
      "",
      "        QX for Linux: the dialogues, files and numbers of the PC",
      "        programs, on any terminal.  Free for every paleomagnetic",
      "        laboratory.",
      "",
      "        The QX developers",
      "        README.md: a tour of the seven programs, and what differs",
      "        from the PC versions.",
      "",
  });
}

void StartUp(qx::Console& c, TriviewState& s) {
  s.files.protocol = 1;
  s.files.suffix = "QXD";
  try {
    qx::ChooseStartProtocol(c, s.files);
  } catch (const qx::RunTimeError& e) {  // too many files: the list holds the first 500
    qx::ShowError(c, e);
  }
  if (s.files.suffix == "QXD") {
    AskSusceptibilityFolder(c, s.susceptibility_folder);
    s.susceptibility_names = ScanSusceptibilityNames(c, s.files, s.susceptibility_folder);
  }
  AskPlotFolder(c, s.plot_folder);
}

void PlotLoop(qx::Console& c, TriviewState& s, const PlotOutput& output) {
  for (;;) {
    try {
      AskPlotChoice(c, s.plot);
      s.do_all = AskDoAll(c, s.files.suffix);
      PlotSamples(c, s, output);
      if (s.do_all) return;
      std::string quit = "N";
      qx::AskYesNo(c, "Quit?", quit);
      if (quit != "N") return;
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
