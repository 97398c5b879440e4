// Polar and Cartesian forms of a vector (declination, inclination, length).
#pragma once

#include "lib/qxutils.h"

namespace reckon {

qx::Vec3 PolarToCartesian(float dec, float inc, float magnitude);
qx::PolarR CartesianToPolar(qx::Vec3 v);

}  // namespace reckon
