// The units that moments or magnetizations are typed in, chosen once a run,
// and the unit factor that takes a typed value to A m^2 or A/m: its sign
// tells moments (positive) from magnetizations (negative).
#pragma once

#include "platform/console.h"

namespace scribo {

// The factor of the answers 1 to 6 (Am2, A/m, emu, emu/cm3, 1E-9 Am2,
// mA/m); 0 for any other answer.
float UnitFactor(int answer);

// The note on units and the question, asked until the answer is 1 to 6.
float AskUnits(qx::Console& console);

// The moment, A m^2, of a typed value: a magnetization is multiplied by
// the volume.
float TypedMoment(float unit_factor, float volume, float typed);

}  // namespace scribo
