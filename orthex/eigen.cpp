#include "orthex/eigen.h"

#include <cmath>
#include <utility>

namespace orthex {
namespace {

// The packed symmetric matrix in double precision, indexed from 1 as a(l, m).
class Packed {
 public:
  explicit Packed(const Tensor& t) {
    for (int k = 0; k < 6; ++k) a_[k] = t[k];
  }
  double& operator()(int l, int m) {
    if (l > m) std::swap(l, m);
    return a_[l + (m * m - m) / 2 - 1];
  }

 private:
  std::array<double, 6> a_{};
};

// The eigenvector matrix, column by column, indexed from 1 as v(row, column).
class Columns {
 public:
  Columns() {
    for (int k = 1; k <= 3; ++k) (*this)(k, k) = 1;
  }
  double& operator()(int row, int column) { return v_[(column - 1) * 3 + row - 1]; }

 private:
  std::array<double, 9> v_{};
};

constexpr int kN = 3;
constexpr double kRange = 1e-6;  // the final threshold, relative to the norm
constexpr int kMaxSweeps = 100;

// One plane rotation that annihilates a(l, m).
void Rotate(Packed& a, Columns& v, int l, int m) {
  const double x0 = 0.5 * (a(l, l) - a(m, m));
  double y = -a(l, m) / std::sqrt(a(l, m) * a(l, m) + x0 * x0);
  if (x0 < 0) y = -y;
  const double sinx = y / std::sqrt(2.0 * (1.0 + std::sqrt(1.0 - y * y)));
  const double sinx2 = sinx * sinx;
  const double cosx = std::sqrt(1.0 - sinx2);
  const double cosx2 = cosx * cosx;
  const double sincs = sinx * cosx;

  for (int i = 1; i <= kN; ++i) {
    if (i != l && i != m) {
      const double x = a(i, l) * cosx - a(i, m) * sinx;
      a(i, m) = a(i, l) * sinx + a(i, m) * cosx;
      a(i, l) = x;
    }
    const double x = v(i, l) * cosx - v(i, m) * sinx;
    v(i, m) = v(i, l) * sinx + v(i, m) * cosx;
    v(i, l) = x;
  }
  const double x = 2.0 * a(l, m) * sincs;
  const double ll = a(l, l) * cosx2 + a(m, m) * sinx2 - x;
  const double mm = a(l, l) * sinx2 + a(m, m) * cosx2 + x;
  a(l, m) = (a(l, l) - a(m, m)) * sincs + a(l, m) * (cosx2 - sinx2);
  a(l, l) = ll;
  a(m, m) = mm;
}

// Sweeps over the off-diagonal elements above `threshold`; true when one was
// rotated away.
bool Sweep(Packed& a, Columns& v, double threshold) {
  bool rotated = false;
  for (int l = 1; l < kN; ++l)
    for (int m = l + 1; m <= kN; ++m)
      if (std::fabs(a(l, m)) >= threshold) {
        rotated = true;
        Rotate(a, v, l, m);
      }
  return rotated;
}

void Diagonalize(Packed& a, Columns& v) {
  const double off = a(1, 2) * a(1, 2) + a(1, 3) * a(1, 3) + a(2, 3) * a(2, 3);
  if (!(off > 0)) return;
  const double norm = std::sqrt(2.0 * off);
  const double final_norm = norm * kRange / kN;
  double threshold = norm;
  do {
    threshold /= kN;
    // The sweeps converge quadratically; the bound only guards against a
    // matrix that is not finite.
    for (int sweep = 0; sweep < kMaxSweeps && Sweep(a, v, threshold); ++sweep) {
    }
  } while (threshold > final_norm);
}

// Descending order, the columns of v following their eigenvalues.
void Sort(Packed& a, Columns& v) {
  for (int i = 1; i <= kN; ++i)
    for (int j = i; j <= kN; ++j)
      if (a(i, i) < a(j, j)) {
        std::swap(a(i, i), a(j, j));
        for (int k = 1; k <= kN; ++k) std::swap(v(k, i), v(k, j));
      }
}

}  // namespace

Tensor OrientationTensor(std::span<const qx::Vec3> vectors, qx::Vec3 centre) {
  TensorSums t;
  for (const qx::Vec3& p : vectors) t.Add(p, centre);
  return t.Packed();
}

EigenSystem Eigen(const Tensor& tensor) {
  Packed a(tensor);
  Columns v;
  Diagonalize(a, v);
  Sort(a, v);
  EigenSystem e;
  for (int k = 1; k <= kN; ++k) {
    e.values[k - 1] = static_cast<float>(a(k, k));
    e.vectors[k - 1] = {static_cast<float>(v(1, k)), static_cast<float>(v(2, k)),
                        static_cast<float>(v(3, k))};
  }
  return e;
}

}  // namespace orthex
