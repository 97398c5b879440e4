// The three coordinate systems of the sample data, numbered as everywhere
// in the programs: 1 core (specimen), 2 geographic (in situ), 3
// stratigraphic (tilt-corrected). A core vector reaches the geographic
// system with the sample's orientation (alpha, beta) and the stratigraphic
// one from there with the bedding (strike, dip).
#pragma once

#include <array>
#include <cstddef>

#include "lib/qxutils.h"
#include "lib/runtimeerror.h"
#include "lib/steptable.h"

namespace qx {

inline constexpr int kCore = 1, kGeographic = 2, kStratigraphic = 3;

// One value per coordinate system, indexed 1 to 3; error 9 outside.
template <class T>
class PerSystem {
 public:
  T& operator[](int system) { return values_[Index(system)]; }
  const T& operator[](int system) const { return values_[Index(system)]; }

 private:
  static std::size_t Index(int system) {
    if (system < kCore || system > kStratigraphic) throw RunTimeError(err::kSubscriptOutOfRange);
    return static_cast<std::size_t>(system - 1);
  }
  std::array<T, 3> values_{};
};

// The step's moment, core coordinates, A m^2.
inline Vec3 Moment(const Step& step) { return {step.x, step.y, step.z}; }

// The rotations of one sample's header into the geographic and
// stratigraphic systems, worked out once for all its steps; each answer is
// the one of the function of the same name below to the last bit.
class SystemRotations {
 public:
  explicit SystemRotations(const SampleHeader& header);
  PerSystem<Vec3> RotateToSystems(Vec3 core) const;
  PerSystem<Direction> DirectionsInSystems(Vec3 core) const;
  Vec3 ComponentsInSystem(Vec3 core, int system) const;

 private:
  EulerRotation to_geographic_;
  EulerRotation to_stratigraphic_;
};

// A core vector in the three systems.
PerSystem<Vec3> RotateToSystems(Vec3 core, const SampleHeader& header);
// Its direction in the three systems.
PerSystem<Direction> DirectionsInSystems(Vec3 core, const SampleHeader& header);

// A core vector in one system: rotated to geographic above 1, and on to
// stratigraphic at 3 (a value above 3 stays geographic). The components
// that the Zijderveld diagrams plot.
Vec3 ComponentsInSystem(Vec3 core, const SampleHeader& header, int system);

// A step's direction in one system as the nets show it: its moment's for
// the core, the Dg, Ig of the table for 2 and its Ds, Is for any other value.
Direction StepDirection(const Step& step, int system);

}  // namespace qx
