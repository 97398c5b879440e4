#include "orthex/constraints.h"

#include <string>

#include "lib/rinput.h"

namespace orthex {
namespace {

using qx::Vec3;

// Closer than this to the pole, the rounding of single precision decides the
// direction of the projection.
constexpr float kOnPole = 1e-4f;

// A direction typed in `system` carried back to core coordinates.
Vec3 BackToCore(Vec3 v, int system, const qx::SampleHeader& h) {
  if (system == 3) v = qx::EulerRotate(v, h.strike - 90, -h.dip, 90 - h.strike);
  if (system == 2 || system == 3) v = qx::EulerRotate(v, h.alpha, h.beta, 0);
  return v;
}

}  // namespace

Vec3 ProjectOntoPlane(Vec3 pole, Vec3 v) {
  const float d = Dot(pole, v);
  const Vec3 w = v - pole * d;
  // |w| is sqrt(1 - d^2) for unit vectors, without its cancellation.
  const float length = qx::Length(w);
  if (!(length >= kOnPole)) throw qx::RunTimeError(qx::err::kDivisionByZero);
  return w * (1 / length);
}

void SectorConstraints(qx::Console& c, const qx::SampleHeader& header, int system,
                       FitState& fit) {
  FitState next = fit;
  const Vec3 pole = qx::ToCartesian(fit.direction[1].dec, fit.direction[1].inc, 1);
  for (int k = 0; k < 2; ++k) {
    c.PrintLine("Constraint " + std::to_string(k + 1));
    qx::Direction& typed = next.constraint[k][system];
    qx::AskReal(c, "Declination", typed.dec);
    qx::AskReal(c, "Inclination", typed.inc);
    const Vec3 v = BackToCore(qx::ToCartesian(typed.dec, typed.inc, 1), system, header);
    next.constraint[k] = qx::DirectionsInSystems(ProjectOntoPlane(pole, v), header);
  }
  next.constrained = true;
  fit = next;
}

}  // namespace orthex
