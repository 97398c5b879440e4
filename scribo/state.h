// The program-wide state of scribo, owned by the shell and passed to the
// commands by reference.
#pragma once

#include <string>

#include "lib/qxfiles.h"
#include "lib/samplescreen.h"
#include "lib/steptable.h"

namespace scribo {

struct ScriboState {
  static constexpr int kSteps = 100;  // the steps of one sample

  ScriboState() {
    files.protocol = -1;  // the system's own files; no protocol menu
    table.header.identification = "study, mission, researcher";
    table.header.volume = 1.1e-5f;
  }

  qx::FileChoice files;                 // drive, path, suffix, sample
  qx::StepTable table{kSteps};          // the sample being entered or edited
  float unit_factor = -0.001f;          // > 0 moments, < 0 magnetizations
  std::string option = "C";             // default of the option question
  std::string step_name;                // the last step name, offered again
  float cartesian_a95 = 0;              // the last alpha95 typed in each form
  float polar_a95 = 0;
  qx::OrientationForm orientation_form = qx::OrientationForm::kStored;  // the editor's
};

}  // namespace scribo
