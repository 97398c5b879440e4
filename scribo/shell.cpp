#include "scribo/shell.h"

#include "platform/clock.h"
#include "lib/editsub.h"
#include "lib/errors.h"
#include "lib/optionloop.h"
#include "lib/qxfiles.h"
#include "lib/screentext.h"
#include "scribo/banner.h"
#include "scribo/entry.h"
#include "scribo/units.h"

namespace scribo {
namespace {

qx::AfterCommand RunCommand(qx::Console& c, ScriboState& s, const std::string& key) {
  if (key == "C" || key == "P" || key == "E" || key == "D" || key == "?") s.option = key;
  if (key == "C") {
    CartesianEntry(c, s);
  } else if (key == "P") {
    PolarEntry(c, s);
  } else if (key == "E") {
    qx::EditSample(c, s.files, s.table, s.orientation_form);
  } else if (key == "D") {
    qx::ChangeDirectory(c, s.files);
  } else if (key == "?") {
    PrintHelp(c);
  } else if (key == "Q" && qx::ConfirmQuit(c)) {
    c.Clear();
    return qx::AfterCommand::kQuit;
  }
  return qx::AfterCommand::kStay;
}

}  // namespace

void StartUp(qx::Console& c, ScriboState& s) {
  PrintBanner(c);
  qx::StartupPause(2);
  qx::GetCurrentDirectory(s.files.drive, s.files.path);
  c.NewLine();
  c.NewLine();
  try {
    qx::ChooseProtocol(c, s.files);  // the protocol is the system's own: a scan only
  } catch (const qx::RunTimeError& e) {  // too many files: the list holds the first 500
    qx::ShowError(c, e);
  }
  c.NewLine();
  s.unit_factor = AskUnits(c);
  PrintPrincipalMenu(c);
  s.option = "C";
}

void OptionLoop(qx::Console& c, ScriboState& s) {
  qx::RunOptionLoop(c, std::string(42, ' '), s.option, PrintOptionLine,
                    [&](const std::string& key) { return RunCommand(c, s, key); });
}

int Run(qx::Console& c) {
  ScriboState state;
  StartUp(c, state);
  OptionLoop(c, state);
  return 0;
}

}  // namespace scribo
