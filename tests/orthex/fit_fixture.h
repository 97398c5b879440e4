// Small sample tables and a scripted console for the tests of the fits and
// the direction file.
#pragma once

#include <cmath>
#include <initializer_list>
#include <sstream>
#include <string>

#include "lib/qxutils.h"
#include "lib/steptable.h"
#include "tests/support/scripted.h"

namespace orthex::test {

// Steps with the given moments; MAG is consistent with the moment and the
// volume, so that every step is a unit vector to the Fisher mean.
inline qx::StepTable TableOf(std::initializer_list<qx::Vec3> moments,
                             qx::SampleHeader header = {}) {
  qx::StepTable t;
  t.header = header;
  for (const qx::Vec3& m : moments) {
    qx::Step& s = t[++t.count];
    s.name = "T" + std::to_string(t.count * 100);
    s.x = m.x;
    s.y = m.y;
    s.z = m.z;
    s.mag = qx::Length(m) / header.volume;
  }
  return t;
}

using qx::test::Scripted;

// The angle between two directions, in degrees, in double precision (a
// single-precision cosine cannot tell angles below 0.02 degree).
inline double AngleBetween(qx::Direction a, qx::Direction b) {
  const double r = M_PI / 180;
  const double da = a.dec * r, ia = a.inc * r, db = b.dec * r, ib = b.inc * r;
  const double x = std::cos(ia) * std::cos(da) - std::cos(ib) * std::cos(db);
  const double y = std::cos(ia) * std::sin(da) - std::cos(ib) * std::sin(db);
  const double z = std::sin(ia) - std::sin(ib);
  return 2 * std::asin(std::fmin(1.0, std::sqrt(x * x + y * y + z * z) / 2)) / r;
}

}  // namespace orthex::test
