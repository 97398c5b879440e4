// Direction-file lines as orthex writes them, for the data files of the
// tests.
#pragma once

#include <string>
#include <string_view>

#include "lib/dirformat.h"

namespace hemis::test {

// An entry over the steps T100 to T600 with the same direction in both
// systems unless `stratigraphic` is given.
inline qx::DirectionRecord Record(const char* name, std::string_view code, qx::Direction g,
                                  float kappa, float error, const char* comment = "") {
  qx::DirectionRecord r;
  r.name = name;
  r.code = std::string(code);
  r.range = "T100-T600";
  r.n = 6;
  r.geographic = r.stratigraphic = g;
  r.kappa = kappa;
  r.error = error;
  r.comment = comment;
  return r;
}

// Its line with its line end.
inline std::string DirLine(const char* name, std::string_view code, qx::Direction g,
                           qx::Direction s, float kappa, float error, const char* comment) {
  qx::DirectionRecord r = Record(name, code, g, kappa, error, comment);
  r.stratigraphic = s;
  return qx::FormatDirectionLine(r) + "\r\n";
}

// A constraint line ("GC con1" for k = 0, "GC con2" for 1).
inline std::string ConstraintLine(const char* name, int k, qx::Direction g, qx::Direction s) {
  return qx::FormatConstraintLine(name, k, {g, s}) + "\r\n";
}

}  // namespace hemis::test
