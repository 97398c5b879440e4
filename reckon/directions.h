// Calculations on directions: the angle between two, the normal to two,
// the bedding correction forward and backward, the rotation about an Euler
// pole. Degrees; declination clockwise from north, inclination down.
#pragma once

#include "reckon/poles.h"
#include "lib/qxutils.h"

namespace reckon {

// PoleAngle of two directions given with their a95 and N; an a95 of 0 or
// less counts as 0.01.
AngleResult AngleBetween(Position a, Position b);

// The pole of the plane of two directions (a x b). Coincident or antipodal
// directions have none: error 11.
qx::Direction NormalToDirections(qx::Direction a, qx::Direction b);

// The geographic direction g in stratigraphic coordinates.
qx::Direction BeddingCorrection(qx::Direction g, float strike, float dip);

struct Bedding {
  float strike = 0, dip = 0;
};

// The bedding (strike 0 to 360, dip 0 to 180) that turns the geographic
// direction g into the stratigraphic direction s.
Bedding FindBeddingCorrection(qx::Direction g, qx::Direction s);

// Direction d rotated by `angle` degrees about the Euler pole (lat, lon).
qx::Direction EulerPoleRotation(qx::Direction d, float pole_lat, float pole_lon,
                                float angle);

}  // namespace reckon
