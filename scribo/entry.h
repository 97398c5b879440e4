// Hand entry of demagnetization steps, in core coordinates: for a new or an
// existing sample, one step after another as X, Y, Z or as declination,
// inclination and intensity, each appended to the sample's file as soon as
// it is complete. "999" at any question of a step drops that step only.
#pragma once

#include <cstdint>
#include <string>

#include "platform/console.h"
#include "lib/fileio.h"
#include "lib/steptable.h"
#include "scribo/state.h"

namespace scribo {

// The C and P options. A step that cannot be written (a full disk) is
// dropped and its error thrown; the steps before it stay in the file.
void CartesianEntry(qx::Console& console, ScriboState& state,
                    const qx::WriteBytes& write = qx::SystemWrite);
void PolarEntry(qx::Console& console, ScriboState& state,
                const qx::WriteBytes& write = qx::SystemWrite);

// The name of step n, `remembered` (the last name given) offered as the
// default and replaced by the answer. False on "999".
bool AskStepName(qx::Console& console, int n, std::string& remembered);

// "< 50%" for a step whose MAG fell below half the previous step's,
// "MAGN ^" for one above 1.1 times it, else nothing (and for step 1).
std::string AutomaticComment(const qx::StepTable& table, int n);

}  // namespace scribo
