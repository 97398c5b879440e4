#include "scribo/units.h"

#include <cmath>
#include <cstdint>
#include <iterator>

#include "lib/rinput.h"

namespace scribo {
namespace {

constexpr float kFactors[] = {1, -1, 0.001f, -1000, 1e-9f, -0.001f};
constexpr std::int16_t kDefaultUnits = 6;

}  // namespace

float UnitFactor(int answer) {
  if (answer < 1 || answer > static_cast<int>(std::size(kFactors))) return 0;
  return kFactors[answer - 1];
}

float AskUnits(qx::Console& c) {
  for (const char* line : {
           "NOTE: Data may be entered in any one of a number of units",
           "      but the are converted to Am2 in the data files.",
           "         1:       Am2           (moment)",
           "         2:       A/m           (magnetization)",
           "         3:       emu           (moment)",
           "         4:     emu/cm3         (magnetization)",
           "         5:1E-9Am2 or 1E-6emu   (moment)",
           "         6:mA/m or 1E-6emu/cm3  (magnetization)",
       })
    c.PrintLine(line);
  std::int16_t units = kDefaultUnits;
  qx::AskIntegerUntil(
      c, "Input the units you will enter.", units,
      [](std::int16_t n) { return UnitFactor(n) != 0; }, [](std::int16_t) {});
  return UnitFactor(units);
}

float TypedMoment(float unit_factor, float volume, float typed) {
  const float value = std::fabs(unit_factor) * typed;
  return unit_factor < 0 ? value * volume : value;
}

}  // namespace scribo
