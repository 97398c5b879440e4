#include "tetrad/shell.h"

#include "lib/errors.h"
#include "lib/qxfiles.h"
#include "lib/screentext.h"
#include "platform/clock.h"
#include "tetrad/plotpage.h"
#include "tetrad/questions.h"

namespace tetrad {
namespace {

constexpr int kFailuresToStop = 2;  // pages in a row that could not be written

}  // namespace

void PrintBanner(qx::Console& c) {
  c.Colour(qx::colours::kBrown);
  qx::PrintFramedBanner(c, {
      "",
      "        T E T R A D   based on TRIVIEW:    version 3.1  15/I/1991     ",
      "        -----------",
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

void StartUp(qx::Console& c, TetradState& s) {
  s.files.protocol = 1;
  s.files.suffix = "QXD";
  try {
    qx::ChooseStartProtocol(c, s.files);
  } catch (const qx::RunTimeError& e) {  // too many files: the list holds the first 500
    qx::ShowError(c, e);
  }
  qx::AskPlotFolder(c, s.plot_folder);
  s.system = AskCoordinateSystem(c);
  s.do_all = AskDoAll(c);
  s.page = 0;
}

void PageLoop(qx::Console& c, TetradState& s, const qx::PlotOutput& output) {
  for (;;) {
    ++s.page;
    try {
      PlotPage(c, s, output);
      s.failed_in_a_row = 0;
    } catch (const qx::RunTimeError& e) {
      qx::ShowError(c, e);
      if (++s.failed_in_a_row >= kFailuresToStop && s.do_all) {
        s.do_all = false;
        c.PrintLine(">>> Two pages in a row could not be written: do-all stopped.");
      }
    }
    if (!s.do_all && AskQuit(c)) return;
  }
}

void RunTetrad(qx::Console& c) {
  PrintBanner(c);
  qx::StartupPause(2);
  TetradState state;
  StartUp(c, state);
  PageLoop(c, state);
}

}  // namespace tetrad
