#include "diagrams/panel.h"

#include "lib/coordsys.h"
#include "platform/clock.h"
#include "lib/runtimeerror.h"

namespace qx::diagrams {

void RequirePlotCapacity(int count, std::string_view what) {
  if (count > kPlotCapacity)
    throw RunTimeError(err::kSubscriptOutOfRange,
                       "The plots show at most " + std::to_string(kPlotCapacity) + " steps; " +
                           std::string(what) + " has " + std::to_string(count) + ".");
}

std::string SystemName(int system) {
  switch (system) {
    case kCore: return "Core";
    case kGeographic: return "Geographic";
    default: return "Stratigraphic";
  }
}

std::string StepListEntry(std::string_view name) {
  if (name.find_first_not_of(' ') == std::string_view::npos) return "NRM  ";
  return std::string(name) + " ";
}

std::string PlotDate(std::time_t when) { return LocalTimeText(when, "%m-%d-%Y"); }

}  // namespace qx::diagrams
