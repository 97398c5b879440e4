// Tectonic motions of a terrane after Debiche and Watson (1995): the
// poleward displacement and the apparent rotation of a site between the
// cratonal reference pole and the pole of the terrane.
#pragma once

#include "reckon/poles.h"

namespace reckon {

struct TectonicResult {
  AngleResult displacement;  // site-to-terrane-pole minus site-to-reference-pole angle
  AngleResult rotation;      // degrees, 0 to 180
};

// Poles as (longitude, latitude, A95, N); an A95 of 0 or less counts as 0.01.
// A site on either pole, or on its antipode, has no rotation: error 11.
TectonicResult TectonicMotions(float site_lat, float site_lon, Position reference,
                               Position terrane);

}  // namespace reckon
