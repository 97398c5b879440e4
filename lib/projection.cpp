#include "lib/projection.h"

#include <cmath>

namespace qx {

float ProjectRadius(int projection, float inclination) {
  const float t = (45 - std::fabs(inclination) * 0.5f) / kDegreesPerRadian;
  if (projection == projection::kEqualAngle) return std::tan(t);
  return std::sin(t) * 1.414214f;
}

float HorizonCrossing(Direction from, Direction to) {
  float d1 = from.dec, d2 = to.dec;
  if (d1 >= 360) d1 -= 360;
  const Vec3 a = ToCartesian(d1, from.inc, 1), b = ToCartesian(d2, to.inc, 1);
  // The line where the plane of the two directions meets the horizontal.
  const float den = a.z * b.x - a.x * b.z;
  float az = den == 0 ? 90 : std::atan((a.z * b.y - a.y * b.z) / den) * 57.29583f + 180;
  // The two ends of that line lie 180 apart: take the one between d1 and d2.
  if (std::fabs(d2 - d1) > 180) {
    if (az < d2 || az < d1) az += 360;
    (d1 < d2 ? d1 : d2) += 360;
  }
  const float low = std::fmin(d1, d2), high = std::fmax(d1, d2);
  if (az < low || az > high) az += 180;
  return az;
}

}  // namespace qx
