#include "reckon/tectonics.h"

#include <algorithm>
#include <cmath>

#include "reckon/angles.h"
#include "lib/runtimeerror.h"

namespace reckon {
namespace {

constexpr float kSmallestA95 = 0.01f;
constexpr float kRotationScale = 112.2998f;  // 1.96 x 57.2958

// Below this sine the site sits on the pole to the resolution of single
// precision (c = 1 - 6e-8 already gives 3.5e-4): the angle is undefined.
constexpr float kCoincidentSine = 1e-3f;

float SineBetween(float cosine) {
  const float c = std::clamp(cosine, -1.0f, 1.0f);
  const float s = std::sqrt(1 - c * c);
  if (s < kCoincidentSine) throw qx::RunTimeError(qx::err::kDivisionByZero);
  return s;
}

float FisherKappa(float a95) {
  const float ratio = 153 / a95;
  return ratio * ratio;
}

qx::Vec3 UnitVector(float lon, float lat) { return qx::ToCartesian(lon, lat, 1); }

AngleResult ApparentRotation(const Position& site, const Position& ref,
                             const Position& terrane) {
  const qx::Vec3 ur = UnitVector(ref.lon_or_dec, ref.lat_or_inc);
  const qx::Vec3 ut = UnitVector(terrane.lon_or_dec, terrane.lat_or_inc);
  const qx::Vec3 us = UnitVector(site.lon_or_dec, site.lat_or_inc);
  const float c_rt = qx::Dot(ur, ut), c_rs = qx::Dot(ur, us), c_ts = qx::Dot(ut, us);
  const float s_rs = SineBetween(c_rs), s_ts = SineBetween(c_ts);
  AngleResult r;
  r.angle = ArcCos((c_rt - c_rs * c_ts) / (s_ts * s_rs));
  r.uncertainty = kRotationScale * std::sqrt(1 / (s_rs * s_rs * FisherKappa(ref.a95)) +
                                             1 / (s_ts * s_ts * FisherKappa(terrane.a95)));
  return r;
}

}  // namespace

TectonicResult TectonicMotions(float site_lat, float site_lon, Position reference,
                               Position terrane) {
  for (Position* pole : {&reference, &terrane})
    if (pole->a95 <= 0) pole->a95 = kSmallestA95;
  const Position site{site_lon, site_lat, kSmallestA95, 0};

  const AngleResult to_reference = PoleAngle(site, reference);
  const AngleResult to_terrane = PoleAngle(site, terrane);
  TectonicResult r;
  r.displacement.angle = to_terrane.angle - to_reference.angle;
  r.displacement.uncertainty = std::hypot(to_reference.uncertainty, to_terrane.uncertainty);
  r.rotation = ApparentRotation(site, reference, terrane);
  RequireFinite({r.displacement.angle, r.displacement.uncertainty, r.rotation.angle,
                 r.rotation.uncertainty});
  return r;
}

}  // namespace reckon
