#include "orthex/eigen.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace orthex {
namespace {

TEST(EigenTest, DiagonalTensorIsOnlySorted) {
  // a11 = 2, a22 = 5, a33 = 3: no rotation, the unit axes come back exactly.
  const EigenSystem e = Eigen({2, 0, 5, 0, 0, 3});
  EXPECT_EQ(e.values[0], 5);
  EXPECT_EQ(e.values[1], 3);
  EXPECT_EQ(e.values[2], 2);
  EXPECT_EQ(e.vectors[0].x, 0);
  EXPECT_EQ(e.vectors[0].y, 1);
  EXPECT_EQ(e.vectors[0].z, 0);
  EXPECT_EQ(e.vectors[1].z, 1);
  EXPECT_EQ(e.vectors[2].x, 1);
}

TEST(EigenTest, VectorsSatisfyTheEigenEquation) {
  const std::vector<Tensor> cases = {
      {4, 1, 3, 0.5f, 0.2f, 1},
      {1, 1, 1, 1, 1, 1},           // rank 1: values 3, 0, 0
      {2, -1, 2, 0, -1, 2},         // the second-difference matrix
      {1e-3f, 2e-4f, 5, 0, 1, 9},   // widely spread values
  };
  for (const Tensor& t : cases) {
    const EigenSystem e = Eigen(t);
    const double a[3][3] = {{t[0], t[1], t[3]}, {t[1], t[2], t[4]}, {t[3], t[4], t[5]}};
    for (int k = 0; k < 3; ++k) {
      const qx::Vec3 v = e.vectors[k];
      const double w[3] = {v.x, v.y, v.z};
      EXPECT_NEAR(qx::Dot(v, v), 1, 1e-6);
      for (int r = 0; r < 3; ++r)
        EXPECT_NEAR(a[r][0] * w[0] + a[r][1] * w[1] + a[r][2] * w[2], e.values[k] * w[r], 1e-5)
            << "case " << t[0] << " vector " << k;
      if (k > 0) {
        EXPECT_GE(e.values[k - 1], e.values[k]);
      }
    }
    EXPECT_NEAR(qx::Dot(e.vectors[0], e.vectors[2]), 0, 1e-6);
  }
}

TEST(EigenTest, TensorScalesDeviationsByAMillion) {
  const std::vector<qx::Vec3> v = {{2e-6f, 0, 1e-6f}, {0, 1e-6f, 1e-6f}};
  const Tensor t = OrientationTensor(v, {1e-6f, 0, 1e-6f});
  // Deviations (1, 0, 0) and (-1, 1, 0) in units of 1e-6.
  const Tensor expected = {2, -1, 1, 0, 0, 0};
  for (int k = 0; k < 6; ++k) EXPECT_NEAR(t[k], expected[k], 1e-5) << k;
}

}  // namespace
}  // namespace orthex
