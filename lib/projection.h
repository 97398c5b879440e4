// Where directions fall on a stereographic net: the distance from the
// centre, and where a path between two directions meets the horizontal.
#pragma once

#include "lib/qxutils.h"

namespace qx {

namespace projection {
inline constexpr int kEqualAngle = 1;  // stereographic (Wulff)
inline constexpr int kEqualArea = 2;   // Lambert (Schmidt)
}  // namespace projection

// 1 at inclination 0, 0 at +-90; the sign of the inclination (the
// hemisphere) does not count. Equal angle: tan(45 - |I|/2); equal area:
// 1.414214 sin(45 - |I|/2); any other projection is taken as equal area.
float ProjectRadius(int projection, float inclination);

// The azimuth (degrees) at which the great circle from `from` to `to`
// crosses the horizontal plane, the nets' primitive circle: a value within
// the declination interval between the two (it may lie above 360, for a
// path across north), meant for its sine and cosine. 57.29583 degrees per
// radian, as the nets have always drawn their crossings.
float HorizonCrossing(Direction from, Direction to);

}  // namespace qx
