#include "lib/qxutils.h"

#include <algorithm>
#include <cmath>

namespace qx {

Vec3 ToCartesian(float dec, float inc, float m) {
  const float d = dec / kDegreesPerRadian;
  const float i = inc / kDegreesPerRadian;
  return {std::cos(i) * std::cos(d) * m, std::cos(i) * std::sin(d) * m,
          std::sin(i) * m};
}

float WideRootSumOfSquares(float a, float b, float c) {
  const double wide = static_cast<double>(a) * a + static_cast<double>(b) * b +
                      static_cast<double>(c) * c;
  return static_cast<float>(std::sqrt(wide));
}

Direction ToPolar(Vec3 v) {
  if (v.x == 0 && v.y == 0) {
    if (v.z == 0) return {0, 0};
    return {0, v.z > 0 ? 90.0f : -90.0f};
  }
  float dec;
  if (v.x == 0) {
    dec = v.y > 0 ? 90.0f : 270.0f;
  } else {
    dec = std::atan(v.y / v.x) * kDegreesPerRadian;
    if (v.x < 0) dec += 180;
    else if (v.y < 0) dec += 360;
  }
  const float inc = std::atan(v.z / RootSumOfSquares(v.x, v.y)) * kDegreesPerRadian;
  return {dec, inc};
}

PolarR ToPolarR(Vec3 v) {
  const Direction d = ToPolar(v);
  return {d.dec, d.inc, Length(v)};
}

EulerRotation::EulerRotation(float a, float b, float c) {
  const float ra = a / kDegreesPerRadian, rb = b / kDegreesPerRadian,
              rc = c / kDegreesPerRadian;
  const float ca = std::cos(ra), sa = std::sin(ra);
  const float cb = std::cos(rb), sb = std::sin(rb);
  const float cc = std::cos(rc), sc = std::sin(rc);
  const float m[9] = {cc * cb * ca - sc * sa, cc * cb * sa + sc * ca, cc * sb,
                      sc * cb * ca + cc * sa, sc * cb * sa - cc * ca, sc * sb,
                      sb * ca,                sb * sa,                cb};
  std::copy(m, m + 9, m_);
}

Vec3 EulerRotate(Vec3 v, float a, float b, float c) { return EulerRotation(a, b, c)(v); }

EulerRotation CoreToGeographicRotation(float alpha, float beta) {
  return EulerRotation(0, -beta, -alpha);
}

EulerRotation GeographicToStratigraphicRotation(float strike, float dip) {
  return EulerRotation(strike - 90, dip, 90 - strike);
}

Vec3 CoreToGeographic(Vec3 core, float alpha, float beta) {
  return CoreToGeographicRotation(alpha, beta)(core);
}

Vec3 GeographicToStratigraphic(Vec3 geo, float strike, float dip) {
  return GeographicToStratigraphicRotation(strike, dip)(geo);
}

float ArcSin(float x, DegreeFactor f) {
  if (x >= 1) return 90;
  if (x <= -1) return -90;
  return f.Degrees(std::atan(x / std::sqrt(1 - x * x)));
}

float ArcCos(float x, DegreeFactor f) { return 90 - ArcSin(x, f); }

}  // namespace qx
