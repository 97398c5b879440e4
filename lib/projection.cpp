#include "lib/projection.h"

#include <cmath>

#include "lib/qxutils.h"

namespace qx {

float ProjectRadius(int projection, float inclination) {
  const float t = (45 - std::fabs(inclination) * 0.5f) / kDegreesPerRadian;
  if (projection == projection::kEqualAngle) return std::tan(t);
  return std::sin(t) * 1.414214f;
}

}  // namespace qx
