#include "reckon/conversions.h"

#include "reckon/angles.h"

namespace reckon {

qx::Vec3 PolarToCartesian(float dec, float inc, float magnitude) {
  const qx::Vec3 v = qx::ToCartesian(dec, inc, magnitude);
  RequireFinite({v.x, v.y, v.z});
  return v;
}

qx::PolarR CartesianToPolar(qx::Vec3 v) {
  const qx::PolarR p = qx::ToPolarR(v);
  RequireFinite({p.dec, p.inc, p.r});
  return p;
}

}  // namespace reckon
