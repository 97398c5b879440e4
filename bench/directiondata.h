// A direction file of 200 entries for hemis to plot: a third each of Fisher
// means with their a95 circles, constrained great circles, and poles (a
// Fisher line with the code of pole data: dp and dm in the columns of
// kappa and a95) with their ovals.
#pragma once

#include <string>
#include <string_view>

#include "hemis/protocols.h"
#include "lib/dirformat.h"

namespace qx::bench {

inline qx::DirectionRecord BenchRecord(int i, std::string_view code) {
  qx::DirectionRecord r;
  r.name = "S" + std::to_string(i);
  r.code = std::string(code);
  r.range = "T100-T600";
  r.n = 6;
  const float dec = static_cast<float>(i * 37 % 360), inc = static_cast<float>(i * 13 % 160 - 80);
  r.geographic = {dec, inc};
  r.stratigraphic = {static_cast<float>((i * 37 + 5) % 360), inc * 0.9f};
  r.kappa = 40;
  r.error = static_cast<float>(2 + i % 15);
  return r;
}

inline std::string DirectionFile200() {
  std::string text;
  for (int i = 1; i <= 200; ++i) {
    if (i % 3 == 0) {
      qx::DirectionRecord circle = BenchRecord(i, qx::fitcode::kPlane);
      circle.constraints = {{{{10, 0}, {12, 1}}, {{170, 5}, {172, 4}}}};
      text += qx::DirectionLines(circle);
    } else if (i % 3 == 1) {
      text += qx::DirectionLines(BenchRecord(i, qx::fitcode::kFisher));
    } else {
      qx::DirectionRecord pole = BenchRecord(i, qx::fitcode::kFisher);
      pole.geographic = {static_cast<float>(i % 360), 45};  // the site
      pole.stratigraphic = {static_cast<float>((i * 7) % 360), 70};
      pole.kappa = 3;
      std::string line = qx::DirectionLines(pole);
      line.replace(7, 7, hemis::kPoleOvalCode);
      text += line;
    }
  }
  return text;
}

}  // namespace qx::bench
