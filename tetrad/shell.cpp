#include "tetrad/shell.h"

#include "lib/errors.h"
#include "lib/plotfiles.h"
#include "platform/clock.h"
#include "tetrad/plotpage.h"
#include "tetrad/questions.h"

namespace tetrad {
namespace {

constexpr int kFailuresToStop = 2;  // pages in a row that could not be written

}  // namespace

void PrintBanner(qx::Console& c) {
  qx::PrintPlotBanner(c, "        T E T R A D   based on TRIVIEW:    version 3.1  15/I/1991     ",
                      "        -----------");
}

void StartUp(qx::Console& c, TetradState& s) {
  qx::ChooseSampleFiles(c, s.files);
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
    if (!s.do_all && qx::AskQuit(c)) return;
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
