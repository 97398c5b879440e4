// The list of poles: the directions, great circles and virtual geomagnetic
// poles that hemis plots, at most 200, numbered from 1 in reading order.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "lib/dirformat.h"
#include "lib/qxutils.h"

namespace hemis {

// What an entry's direction fields hold.
namespace shape {
inline constexpr char kDirection = 'D';
inline constexpr char kGreatCircle = 'G';  // the direction is the circle's pole
inline constexpr char kSmallCircle = 'C';
}  // namespace shape

// The code of plain data and of pole data with their oval.
inline constexpr const char* kDataCode = "DATA";
inline constexpr const char* kPoleOvalCode = "POLEdpm";

// The coordinate pair a plot takes (option 3).
inline constexpr int kGeographic = 2;
inline constexpr int kStratigraphic = 3;

struct Pole {
  std::string name;        // at most 7 characters
  std::string code;        // the producing program's kind of result, 7 characters
  std::string range;       // the step range, 9 characters
  std::int16_t n = 0;      // steps or averaged items
  // The direction in both systems; pole data hold the site (longitude,
  // latitude) in the geographic pair and the pole in the stratigraphic one.
  qx::Direction geographic, stratigraphic;
  float kappa = 0;         // dp for pole data
  float err = 0;           // a95 or the error angle; dm for pole data
  std::string commentary;
  char shape = shape::kDirection;
  bool constrained = false;  // both constraints are there
  std::array<qx::ConstraintDirection, 2> constraints{};

  // The pair of coordinate system 2 (geographic) or 3 (stratigraphic).
  qx::Direction In(int system) const {
    return system == kGeographic ? geographic : stratigraphic;
  }
};

// The constraint's direction in coordinate system 2 or 3.
inline qx::Direction In(const qx::ConstraintDirection& c, int system) {
  return system == kGeographic ? c.geographic : c.stratigraphic;
}

struct PoleList {
  static constexpr std::size_t kCapacity = 200;
  std::vector<Pole> entries;

  int count() const { return static_cast<int>(entries.size()); }
  bool full() const { return entries.size() >= kCapacity; }
  // Entry i, numbered from 1.
  Pole& operator[](int i) { return entries[static_cast<std::size_t>(i - 1)]; }
  const Pole& operator[](int i) const { return entries[static_cast<std::size_t>(i - 1)]; }
};

// Removes entry i (1 to count); the entries after it move down by one.
void ErasePole(PoleList& list, int i);

// The antipode of entry i: a direction reversed in both systems, or else
// the constraints of a constrained circle; " ANTIPODE" joins the
// commentary of what was reversed. False for an entry left alone.
bool ReversePole(Pole& pole);

}  // namespace hemis
