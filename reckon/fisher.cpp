#include "reckon/fisher.h"

#include <cmath>

#include "reckon/angles.h"
#include "lib/runtimeerror.h"

namespace reckon {

float SamplesFromKappa(float kappa, float alpha95) {
  const float ln20 = std::log(20.0f);
  const float spread = 1 - std::cos(Radians(alpha95));
  const float first = qx::Divide(ln20, qx::Logarithm(spread * (kappa - 1) + 1)) + 1;
  const float refined =
      spread * (qx::Divide(1, first) + kappa - 1) * qx::Divide(first, first - 1) + 1;
  const float n = qx::Divide(ln20, qx::Logarithm(refined)) + 1;
  RequireFinite({n});
  return n;
}

}  // namespace reckon
