// The distance from the centre of a stereographic net at which a direction
// is drawn, on a net of radius 1.
#pragma once

namespace qx {

namespace projection {
inline constexpr int kEqualAngle = 1;  // stereographic (Wulff)
inline constexpr int kEqualArea = 2;   // Lambert (Schmidt)
}  // namespace projection

// 1 at inclination 0, 0 at +-90; the sign of the inclination (the
// hemisphere) does not count. Equal angle: tan(45 - |I|/2); equal area:
// 1.414214 sin(45 - |I|/2); any other projection is taken as equal area.
float ProjectRadius(int projection, float inclination);

}  // namespace qx
