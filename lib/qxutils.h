// Directions and vectors: conversions and the Euler rotation that carries
// core coordinates to geographic and geographic to stratigraphic ones.
//
// Single precision, degrees, with 57.29578 degrees per radian: the stored
// and printed values of every program depend on that factor.
#pragma once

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
// The zero vector is (0, 0); a vertical one has declination 0.
Direction ToPolar(Vec3 v);
// As ToPolar, with the length (0 for the zero vector).
PolarR ToPolarR(Vec3 v);
// v' = Rz(c) Ry(b) Rz(a) v, angles in degrees.
Vec3 EulerRotate(Vec3 v, float a, float b, float c);

// Core azimuth alpha and core angle beta as stored in the sample files.
Vec3 CoreToGeographic(Vec3 core, float alpha, float beta);
// Bedding strike and dip.
Vec3 GeographicToStratigraphic(Vec3 geo, float strike, float dip);

}  // namespace qx
