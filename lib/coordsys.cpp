#include "lib/coordsys.h"

namespace qx {

PerSystem<Vec3> RotateToSystems(Vec3 core, const SampleHeader& h) {
  PerSystem<Vec3> v;
  v[kCore] = core;
  v[kGeographic] = CoreToGeographic(core, h.alpha, h.beta);
  v[kStratigraphic] = GeographicToStratigraphic(v[kGeographic], h.strike, h.dip);
  return v;
}

PerSystem<Direction> DirectionsInSystems(Vec3 core, const SampleHeader& h) {
  const PerSystem<Vec3> v = RotateToSystems(core, h);
  PerSystem<Direction> d;
  for (int k = kCore; k <= kStratigraphic; ++k) d[k] = ToPolar(v[k]);
  return d;
}

Vec3 ComponentsInSystem(Vec3 core, const SampleHeader& h, int system) {
  Vec3 v = core;
  if (system > kCore) v = CoreToGeographic(v, h.alpha, h.beta);
  if (system == kStratigraphic) v = GeographicToStratigraphic(v, h.strike, h.dip);
  return v;
}

Direction StepDirection(const Step& s, int system) {
  if (system == kCore) return ToPolar(Moment(s));
  if (system == kGeographic) return {s.dg, s.ig};
  return {s.ds, s.is};
}

}  // namespace qx
