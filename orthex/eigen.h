// The orientation tensor of a set of vectors and its eigen-decomposition,
// the numerical core of the principal-component fits.
#pragma once

#include <array>
#include <span>

#include "lib/qxutils.h"

namespace orthex {

// A symmetric 3 x 3 matrix packed as its upper triangle, column by column:
// T(1) = a11, T(2) = a12, T(3) = a22, T(4) = a13, T(5) = a23, T(6) = a33,
// held here in [0] to [5].
using Tensor = std::array<float, 6>;

// The six sums of a tensor while a fit's loop builds them up: members of
// their own, which the compiler keeps in registers (a Tensor whose address
// goes on to the solve would be written back to memory at every step).
// Inline: the fits add once a step.
struct TensorSums {
  float xx = 0, xy = 0, yy = 0, xz = 0, yz = 0, zz = 0;

  // The deviation of p from `centre`, multiplied by 1e6, added to the six
  // sums, so that moments of the order of 1e-6 A m^2 give sums near 1.
  // Single precision, as the fits store it.
  void Add(qx::Vec3 p, qx::Vec3 centre) {
    const float dx = (p.x - centre.x) * 1e6f;
    const float dy = (p.y - centre.y) * 1e6f;
    const float dz = (p.z - centre.z) * 1e6f;
    xx += dx * dx;
    xy += dx * dy;
    yy += dy * dy;
    xz += dx * dz;
    yz += dy * dz;
    zz += dz * dz;
  }

  Tensor Packed() const { return {xx, xy, yy, xz, yz, zz}; }
};

// The tensor of the vectors about `centre`: the sums start at 0.
Tensor OrientationTensor(std::span<const qx::Vec3> vectors, qx::Vec3 centre);

// Eigenvalues in descending order, values[0] >= values[1] >= values[2], and
// their unit eigenvectors: vectors[0] is the principal direction, vectors[2]
// the pole of the best plane.
struct EigenSystem {
  std::array<float, 3> values{};
  std::array<qx::Vec3, 3> vectors{};
};

// The threshold Jacobi method, in double precision on a copy of the tensor;
// the results come back in single precision. A diagonal tensor is only
// sorted. The tensor must be finite (the fits check it).
EigenSystem Eigen(const Tensor& tensor);

}  // namespace orthex
