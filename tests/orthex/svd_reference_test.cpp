// The fits against an independent computation: a one-sided Jacobi singular
// value decomposition of the data matrix in double precision.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <random>
#include <vector>

#include "tests/orthex/fit_fixture.h"
#include "orthex/kirsub.h"

namespace orthex {
namespace {

using Point = std::array<double, 3>;

struct Svd {
  std::array<double, 3> sigma{};  // descending
  std::array<Point, 3> v{};       // right singular vectors
};

// Rotates pairs of columns of the n x 3 matrix until they are orthogonal;
// the column lengths are then the singular values and the accumulated
// rotations the right singular vectors.
Svd ReferenceSvd(std::vector<Point> a) {
  // Starts as the identity and takes the same column rotations as the data, so at each moment the
  // current matrix equals the original one times v.
  double v[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
  for (int sweep = 0; sweep < 60; ++sweep) {
    // Largest cosine between two columns met in this sweep, taken before each rotation. The loop
    // ends once a whole sweep finds no pair above 1e-15; 60 sweeps is the upper limit.
    double worst = 0;
    for (int i = 0; i < 2; ++i)
      for (int j = i + 1; j < 3; ++j) {
        double alpha = 0, beta = 0, gamma = 0;
        for (const Point& r : a) {
          alpha += r[i] * r[i];
          beta += r[j] * r[j];
          gamma += r[i] * r[j];
        }
        // An orthogonal pair needs no rotation. Skipping it also keeps gamma out of the divisor of
        // zeta and covers a column of zeros, whose length would make the division above fail.
        if (gamma == 0) continue;
        worst = std::fmax(worst, std::fabs(gamma) / std::sqrt(alpha * beta));
        const double zeta = (beta - alpha) / (2 * gamma);
        // The smaller root of t^2 + 2 zeta t - 1 = 0, the tangent of a rotation of at most 45
        // degrees. With alpha = beta = 2 and gamma = 1, zeta is 0, t is 1 and c = s = 0.707; the
        // squared lengths become 1 and 3 and the product of the columns 0.
        const double t = std::copysign(1.0, zeta) / (std::fabs(zeta) + std::sqrt(1 + zeta * zeta));
        const double c = 1 / std::sqrt(1 + t * t), s = c * t;
        for (Point& r : a) {
          // Both old values are needed for both results, so they are copied before r[i] is
          // overwritten.
          const double ri = r[i], rj = r[j];
          r[i] = c * ri - s * rj;
          r[j] = s * ri + c * rj;
        }
        for (auto& row : v) {
          const double vi = row[i], vj = row[j];
          row[i] = c * vi - s * vj;
          row[j] = s * vi + c * vj;
        }
      }
    if (worst < 1e-15) break;
  }
  std::array<int, 3> order{0, 1, 2};
  std::array<double, 3> length{};
  for (int k = 0; k < 3; ++k) {
    for (const Point& r : a) length[k] += r[k] * r[k];
    length[k] = std::sqrt(length[k]);
  }
  // Sorts the column numbers and not the lengths, so that each singular value can still be paired
  // with its own column of v.
  std::sort(order.begin(), order.end(), [&](int x, int y) { return length[x] > length[y]; });
  Svd out;
  for (int k = 0; k < 3; ++k) {
    out.sigma[k] = length[order[k]];
    out.v[k] = {v[0][order[k]], v[1][order[k]], v[2][order[k]]};
  }
  return out;
}

double Degrees(double radians) { return radians * 180 / M_PI; }

// The angle between the fitted core direction and an axis, ignoring sense.
double AxialAngle(const qx::Direction& d, const Point& axis) {
  // Declination and inclination come in degrees; dec 90, inc 0 gives (0, 1, 0), and a positive
  // inclination a positive z.
  const double r = M_PI / 180;
  const Point u = {std::cos(d.inc * r) * std::cos(d.dec * r),
                   std::cos(d.inc * r) * std::sin(d.dec * r), std::sin(d.inc * r)};
  // For unit vectors the length of the cross product is the sine of the angle. It is the same for
  // u and -u, which matters because the sign of a singular vector is arbitrary, and it stays
  // accurate near zero. The fmin below keeps a length rounded to just over 1 from turning asin
  // into NaN.
  const Point c = {u[1] * axis[2] - u[2] * axis[1], u[2] * axis[0] - u[0] * axis[2],
                   u[0] * axis[1] - u[1] * axis[0]};
  return Degrees(std::asin(std::fmin(1.0, std::sqrt(c[0] * c[0] + c[1] * c[1] + c[2] * c[2]))));
}

// Three independent normal values, scaled to length 1, give a direction with no preferred
// orientation.
Point RandomUnit(std::mt19937& g) {
  std::normal_distribution<double> n;
  Point p{n(g), n(g), n(g)};
  const double l = std::sqrt(p[0] * p[0] + p[1] * p[1] + p[2] * p[2]);
  return {p[0] / l, p[1] / l, p[2] / l};
}

qx::StepTable TableOfPoints(const std::vector<Point>& points) {
  qx::StepTable t;
  for (const Point& p : points) {
    // Steps are numbered from 1, so the count is raised before it is used as the index.
    qx::Step& s = t[++t.count];
    s.x = static_cast<float>(p[0]);
    s.y = static_cast<float>(p[1]);
    s.z = static_cast<float>(p[2]);
  }
  return t;
}

struct Case {
  int steps;
  double noise;  // relative to the spacing of the steps
  double scale;  // A m^2
};
constexpr Case kCases[] = {{5, 0.01, 1e-6}, {8, 0.03, 1e-5}, {12, 0.02, 3e-7},
                           {16, 0.05, 1e-6}, {20, 0.01, 2e-4}, {20, 0.04, 1e-6}};
constexpr double kTolerance = 0.05;  // degrees

TEST(SvdReferenceTest, LinesAgreeInDirectionAndMad) {
  std::mt19937 g(1993);
  for (const Case& c : kCases) {
    std::normal_distribution<double> noise(0, c.noise * c.scale);
    const Point u = RandomUnit(g), offset = RandomUnit(g);
    std::vector<Point> data;
    // The points run towards the origin and stop at offset + u: with 5 steps the multiples of u
    // are 5, 4, 3, 2, 1. The offset keeps the line away from the origin, so a fit that was not
    // centred would give another direction.
    for (int i = 0; i < c.steps; ++i)
      data.push_back({(offset[0] + u[0] * (c.steps - i)) * c.scale + noise(g),
                      (offset[1] + u[1] * (c.steps - i)) * c.scale + noise(g),
                      (offset[2] + u[2] * (c.steps - i)) * c.scale + noise(g)});
    const qx::StepTable steps = TableOfPoints(data);
    const FitResult fit = ComputeLine(steps, 1, c.steps, false);

    // The reference works on the same single-precision data, centred in double.
    std::vector<Point> centred;
    Point mean{};
    for (int i = 1; i <= c.steps; ++i) {
      const Point p = {steps[i].x, steps[i].y, steps[i].z};
      centred.push_back(p);
      for (int k = 0; k < 3; ++k) mean[k] += p[k] / c.steps;
    }
    for (Point& p : centred)
      for (int k = 0; k < 3; ++k) p[k] -= mean[k];
    const Svd svd = ReferenceSvd(centred);
    const double s1 = svd.sigma[0], s2 = svd.sigma[1], s3 = svd.sigma[2];
    // Scatter across the line against the spread along it: singular values 10, 0.8 and 0.6 give
    // atan(sqrt(1 / 100)), or 5.7 degrees.
    const double mad = Degrees(std::atan(std::sqrt((s2 * s2 + s3 * s3) / (s1 * s1))));
    EXPECT_LT(AxialAngle(fit.direction[1], svd.v[0]), kTolerance) << c.steps << " steps";
    EXPECT_NEAR(fit.error, mad, kTolerance) << c.steps << " steps";
  }
}

TEST(SvdReferenceTest, PlanesAgreeInPoleAndMad) {
  std::mt19937 g(1995);
  for (const Case& c : kCases) {
    // The generator runs on between the two passes, so the raw and the normalised fit each get
    // their own plane and noise.
    for (bool unit : {false, true}) {
      std::normal_distribution<double> noise(0, c.noise * c.scale);
      const Point pole = RandomUnit(g), a = RandomUnit(g);
      // b, e: an orthonormal pair in the plane of the pole.
      const double d = a[0] * pole[0] + a[1] * pole[1] + a[2] * pole[2];
      // Taking away the part of a along the pole leaves a vector in the plane, which is then
      // scaled to length 1.
      Point b = {a[0] - d * pole[0], a[1] - d * pole[1], a[2] - d * pole[2]};
      const double lb = std::sqrt(b[0] * b[0] + b[1] * b[1] + b[2] * b[2]);
      for (double& x : b) x /= lb;
      // The cross product of two perpendicular unit vectors has length 1 already, so e needs no
      // scaling.
      const Point e = {pole[1] * b[2] - pole[2] * b[1], pole[2] * b[0] - pole[0] * b[2],
                       pole[0] * b[1] - pole[1] * b[0]};
      std::vector<Point> data;
      for (int i = 0; i < c.steps; ++i) {
        const double t = i * 2.0 / c.steps;  // an arc of about 115 degrees
        // The length falls along the arc, with 5 steps from 1.0 to 0.6 of the scale, so the
        // weights of the steps differ unless they are normalised.
        const double m = (c.steps - i * 0.5) * c.scale / c.steps;
        data.push_back({m * (std::cos(t) * b[0] + std::sin(t) * e[0]) + noise(g) / c.steps,
                        m * (std::cos(t) * b[1] + std::sin(t) * e[1]) + noise(g) / c.steps,
                        m * (std::cos(t) * b[2] + std::sin(t) * e[2]) + noise(g) / c.steps});
      }
      const qx::StepTable steps = TableOfPoints(data);
      const FitResult fit = ComputePlane(steps, 1, c.steps, unit);
      // Unlike the line's data, these rows are not centred: the plane being fitted passes through
      // the origin.
      std::vector<Point> rows;
      for (int i = 1; i <= c.steps; ++i) {
        Point p = {steps[i].x, steps[i].y, steps[i].z};
        if (unit) {
          const double l = std::sqrt(p[0] * p[0] + p[1] * p[1] + p[2] * p[2]);
          for (double& x : p) x /= l;
        }
        rows.push_back(p);
      }
      const Svd svd = ReferenceSvd(rows);
      const double s1 = svd.sigma[0], s2 = svd.sigma[1], s3 = svd.sigma[2];
      // The spread out of the plane against both spreads within it: singular values 2, 1 and 0.1
      // give atan(sqrt(0.01 + 0.0025)), or 6.4 degrees.
      const double mad = Degrees(std::atan(std::sqrt(s3 * s3 / (s2 * s2) + s3 * s3 / (s1 * s1))));
      // The pole is the direction of least spread, hence the last singular vector.
      EXPECT_LT(AxialAngle(fit.direction[1], svd.v[2]), kTolerance) << c.steps << " " << unit;
      EXPECT_NEAR(fit.error, mad, kTolerance) << c.steps << " " << unit;
      EXPECT_GE(fit.direction[1].inc, 0);  // the pole points down
    }
  }
}

}  // namespace
}  // namespace orthex
