// Directions and vectors: conversions and the Euler rotation that carries
// core coordinates to geographic and geographic to stratigraphic ones.
//
// Single precision, degrees, with 57.29578 degrees per radian: the stored
// and printed values of every program depend on that factor.
#pragma once

#include <cmath>

namespace qx {

inline constexpr float kDegreesPerRadian = 57.29578f;

// x north (or the specimen's x axis), y east, z down.
struct Vec3 {
  float x = 0, y = 0, z = 0;
};

inline Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
inline Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
inline Vec3 operator*(Vec3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
inline float Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline Vec3 Cross(Vec3 a, Vec3 b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
// sqrt(a^2 + b^2 + c^2) in single precision, as the programs compute it;
// where the single sum overflows or underflows (components past about
// 1.8E19 or below 1E-19) in double, so that a length a single holds is
// never infinite or zero.
// Its usual case is inline: a call inside a fit's loop would put the loop's
// sums back into memory at every step.
float WideRootSumOfSquares(float a, float b, float c);
inline float RootSumOfSquares(float a, float b, float c = 0) {
  const float sum = a * a + b * b + c * c;
  if (std::isnormal(sum) || (a == 0 && b == 0 && c == 0)) return std::sqrt(sum);
  return WideRootSumOfSquares(a, b, c);
}
inline float Length(Vec3 v) { return RootSumOfSquares(v.x, v.y, v.z); }

// a / b, or 0 when b is 0 (an axis or a scale without extent).
inline float Ratio(float a, float b) { return b == 0 ? 0 : a / b; }

// Declination clockwise from north, 0 <= dec < 360; inclination positive
// downward, -90 <= inc <= 90.
struct Direction {
  float dec = 0, inc = 0;
};

struct PolarR {
  float dec = 0, inc = 0, r = 0;
};

// (dec, inc, m) -> (x, y, z).
Vec3 ToCartesian(float dec, float inc, float m);
// The zero vector is (0, 0); a vertical one has declination 0. Any other
// vector, however small or large, has a direction.
Direction ToPolar(Vec3 v);
// As ToPolar, with the length (0 for the zero vector).
PolarR ToPolarR(Vec3 v);
// v' = Rz(c) Ry(b) Rz(a) v, angles in degrees.
Vec3 EulerRotate(Vec3 v, float a, float b, float c);

// The same rotation worked out once, for the many points of one curve:
// EulerRotation(a, b, c)(v) is EulerRotate(v, a, b, c) to the last bit.
class EulerRotation {
 public:
  EulerRotation(float a, float b, float c);
  Vec3 operator()(Vec3 v) const {
    return {m_[0] * v.x + m_[1] * v.y - m_[2] * v.z, -m_[3] * v.x - m_[4] * v.y + m_[5] * v.z,
            m_[6] * v.x + m_[7] * v.y + m_[8] * v.z};
  }

 private:
  float m_[9];
};

// Core azimuth alpha and core angle beta as stored in the sample files.
Vec3 CoreToGeographic(Vec3 core, float alpha, float beta);
// Bedding strike and dip.
Vec3 GeographicToStratigraphic(Vec3 geo, float strike, float dip);
// The two rotations worked out once, for the many steps of one sample.
EulerRotation CoreToGeographicRotation(float alpha, float beta);
EulerRotation GeographicToStratigraphicRotation(float strike, float dip);

// How a routine turns radians into degrees: times `degrees`, over `radians`
// (57.29583 over 1, or 180 over a pi of its own). In single precision
// t * 180 / pi does not always round as t * (180 / pi) does, so a routine
// that divides by its pi keeps doing so.
class DegreeFactor {
 public:
  constexpr DegreeFactor(float degrees, float radians = 1)
      : degrees_(degrees), radians_(radians) {}
  float Degrees(float t) const { return t * degrees_ / radians_; }

 private:
  float degrees_, radians_;
};

// The clamped arc sine of the calculations, in degrees converted by `f`:
// 90 for x >= 1, -90 for x <= -1, else atan(x / sqrt(1 - x^2)). Not a
// number stays not a number.
float ArcSin(float x, DegreeFactor f);
// 90 - ArcSin(x, f): 0 for x >= 1, 180 for x <= -1.
float ArcCos(float x, DegreeFactor f);

}  // namespace qx
