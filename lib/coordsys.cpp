#include "lib/coordsys.h"

namespace qx {

SystemRotations::SystemRotations(const SampleHeader& h)
    : to_geographic_(CoreToGeographicRotation(h.alpha, h.beta)),
      to_stratigraphic_(GeographicToStratigraphicRotation(h.strike, h.dip)) {}

PerSystem<Vec3> SystemRotations::RotateToSystems(Vec3 core) const {
  PerSystem<Vec3> v;
  v[kCore] = core;
  v[kGeographic] = to_geographic_(core);
  v[kStratigraphic] = to_stratigraphic_(v[kGeographic]);
  return v;
}

PerSystem<Direction> SystemRotations::DirectionsInSystems(Vec3 core) const {
  const PerSystem<Vec3> v = RotateToSystems(core);
  PerSystem<Direction> d;
  for (int k = kCore; k <= kStratigraphic; ++k) d[k] = ToPolar(v[k]);
  return d;
}

Vec3 SystemRotations::ComponentsInSystem(Vec3 core, int system) const {
  Vec3 v = core;
  if (system > kCore) v = to_geographic_(v);
  if (system == kStratigraphic) v = to_stratigraphic_(v);
  return v;
}

PerSystem<Vec3> RotateToSystems(Vec3 core, const SampleHeader& h) {
  return SystemRotations(h).RotateToSystems(core);
}

PerSystem<Direction> DirectionsInSystems(Vec3 core, const SampleHeader& h) {
  return SystemRotations(h).DirectionsInSystems(core);
}

Vec3 ComponentsInSystem(Vec3 core, const SampleHeader& h, int system) {
  return SystemRotations(h).ComponentsInSystem(core, system);
}

Direction StepDirection(const Step& s, int system) {
  if (system == kCore) return ToPolar(Moment(s));
  if (system == kGeographic) return {s.dg, s.ig};
  return {s.ds, s.is};
}

}  // namespace qx
