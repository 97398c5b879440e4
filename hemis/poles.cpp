#include "hemis/poles.h"

namespace hemis {
namespace {

qx::Direction Reversed(qx::Direction d) {
  float dec = d.dec + 180;
  if (dec >= 360) dec -= 360;
  return {dec, -d.inc};
}

}  // namespace

void ErasePole(PoleList& list, int i) {
  list.entries.erase(list.entries.begin() + (i - 1));
}

bool ReversePole(Pole& pole) {
  if (pole.shape == shape::kDirection) {
    pole.geographic = Reversed(pole.geographic);
    pole.stratigraphic = Reversed(pole.stratigraphic);
  } else if (pole.constrained) {
    for (qx::ConstraintDirection& c : pole.constraints) {
      c.geographic = Reversed(c.geographic);
      c.stratigraphic = Reversed(c.stratigraphic);
    }
  } else {
    return false;
  }
  pole.commentary += " ANTIPODE";
  return true;
}

}  // namespace hemis
