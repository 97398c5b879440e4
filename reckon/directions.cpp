#include "reckon/directions.h"

#include <cmath>

#include "reckon/angles.h"
#include "lib/runtimeerror.h"

namespace reckon {
namespace {

constexpr float kSmallestA95 = 0.01f;

// Rounding leaves |a x b| near 1e-7 for antipodal unit vectors; an angle
// this small from 0 or 180 degrees has no defined plane.
constexpr float kParallelSine = 1e-5f;

qx::Vec3 Unit(qx::Direction d) { return qx::ToCartesian(d.dec, d.inc, 1); }

qx::Direction Checked(qx::Direction d) {
  RequireFinite({d.dec, d.inc});
  return d;
}

// sin and cos of the dip, from the components across the strike: a and b
// of the stratigraphic and geographic vectors, z1 and z2 their down parts.
struct DipAngle {
  float sin = 0, cos = 1;
};

DipAngle DipFromComponents(float a, float b, float z1, float z2) {
  if (b == 0 && z1 == 0) return {0, 1};
  if (z1 == 0) return {qx::Divide(-z2, b), qx::Divide(a, b)};
  if (b == 0) return {qx::Divide(a, z1), qx::Divide(z2, z1)};
  const float sin = qx::Divide(qx::Divide(a, b) - qx::Divide(z2, z1),
                               qx::Divide(b, z1) + qx::Divide(z1, b));
  return {sin, qx::Divide(a - sin * z1, b)};
}

}  // namespace

AngleResult AngleBetween(Position a, Position b) {
  for (Position* p : {&a, &b})
    if (p->a95 <= 0) p->a95 = kSmallestA95;
  return PoleAngle(a, b);
}

qx::Direction NormalToDirections(qx::Direction a, qx::Direction b) {
  const qx::Vec3 n = qx::Cross(Unit(a), Unit(b));
  if (std::sqrt(qx::Dot(n, n)) < kParallelSine)
    throw qx::RunTimeError(qx::err::kDivisionByZero);
  return Checked(qx::ToPolar(n));
}

qx::Direction BeddingCorrection(qx::Direction g, float strike, float dip) {
  return Checked(qx::ToPolar(qx::GeographicToStratigraphic(Unit(g), strike, dip)));
}

Bedding FindBeddingCorrection(qx::Direction g, qx::Direction s) {
  const qx::Vec3 u1 = Unit(g), u2 = Unit(s);
  Bedding r;
  r.strike = u2.y == u1.y ? 90 : std::atan(-(u2.x - u1.x) / (u2.y - u1.y)) * kArcDegrees;
  const float c = std::cos(Radians(r.strike)), sn = std::sin(Radians(r.strike));
  const float a = -sn * u2.x + c * u2.y;
  const float b = -sn * u1.x + c * u1.y;
  const DipAngle dip = DipFromComponents(a, b, u1.z, u2.z);
  r.dip = ArcSin(dip.sin);
  if (dip.cos < 0) r.dip = 180 - r.dip;
  if (r.dip < 0) {
    r.dip = -r.dip;
    r.strike += 180;
  }
  if (r.dip >= 180) {
    r.dip = 360 - r.dip;
    r.strike += 180;
  }
  if (r.strike < 0) r.strike += 360;
  if (r.strike > 360) r.strike -= 360;
  RequireFinite({r.strike, r.dip});
  return r;
}

qx::Direction EulerPoleRotation(qx::Direction d, float pole_lat, float pole_lon,
                                float angle) {
  const qx::Vec3 v = qx::EulerRotate(Unit(d), pole_lon, 90 - pole_lat, 0);
  const qx::Vec3 w = qx::EulerRotate(v, -angle, pole_lat - 90, -pole_lon);
  return Checked(qx::ToPolar(w));
}

}  // namespace reckon
