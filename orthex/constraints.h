// Sector constraints: the two ends of the arc of a fitted great circle.
#pragma once

#include "platform/console.h"
#include "orthex/kirsub.h"
#include "lib/qxutils.h"
#include "lib/steptable.h"

namespace orthex {

// The unit vector of the great circle with unit pole `pole` that is nearest
// to the unit vector `v`. A vector on the pole (or its opposite, within
// 1e-4 radian) has no nearest point: RunTimeError 11.
qx::Vec3 ProjectOntoPlane(qx::Vec3 pole, qx::Vec3 v);

// Asks "Declination" and "Inclination" of "Constraint 1" and "Constraint 2"
// in coordinate system `system` (1 to 3), moves each onto the fitted great
// circle and stores it in the three systems; the fit is then constrained.
// A failure leaves the fit state as it was.
void SectorConstraints(qx::Console& console, const qx::SampleHeader& header, int system,
                       FitState& fit);

}  // namespace orthex
