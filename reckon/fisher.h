// Fisher statistics: how many samples a precision and a confidence angle
// stand for.
#pragma once

namespace reckon {

// N from kappa and alpha95 (degrees), refined once from a first estimate.
// A kappa of 1 or an alpha95 of 0 is a division by zero (error 11); a
// logarithm of a non-positive number is error 5.
float SamplesFromKappa(float kappa, float alpha95);

}  // namespace reckon
