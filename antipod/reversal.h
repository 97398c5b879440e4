// The reversal test: the angle between two mean directions and the critical
// angle at the 95 % level below which they cannot be told apart.
#pragma once

#include <string>
#include <variant>

namespace antipod {

struct Mean {
  float dec = 0, inc = 0;
  float n = 0;  // number of directions (a real: means of means are allowed)
  float k = 0;  // Fisher precision parameter
};

// The arc cosine in degrees, 0 at and above 1, 180 at and below -1.
float ArcCosDeg(float c);

// Angle between the two means, degrees.
float Separation(const Mean& a, const Mean& b);

// The critical angle at 95 %, or, when the means break the conditions of the
// test (N1 + N2 > 2, k1 and k2 not 0, resultant lengths not 0), the sentence
// saying which one.
std::variant<float, std::string> CriticalAngle(const Mean& a, const Mean& b);

}  // namespace antipod
