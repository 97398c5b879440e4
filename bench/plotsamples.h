// Sample files for the benchmarks of the plotting programs: thermal
// samples whose remanence decays and turns a little each step.
#pragma once

#include <filesystem>
#include <string>

#include "bench/sampledata.h"
#include "lib/sampleio.h"

namespace qx::bench {

// Sample B<1000 + number> of `steps` steps, written into `folder`.
inline void WritePlotSample(const std::filesystem::path& folder, int number, int steps) {
  const StepTable t = DecaySample(number, steps);
  WriteSample(folder / (t.header.name + ".QXD"), t);
}

}  // namespace qx::bench
