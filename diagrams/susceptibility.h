// Susceptibility files (.QXS), one per sample, optional: two header lines,
// then a line per step: a step word, the susceptibility (E-6 SI, volume),
// a number not used, anything. Lines end with CR LF or LF; an empty line
// is a step of susceptibility 0 at treatment 0, as it always was.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace qx::diagrams {

struct SusceptibilityStep {
  float treatment = 0;       // StepValue of the word's last four characters
  float susceptibility = 0;  // E-6 SI
};

// The steps of a file in file order (not necessarily treatment order).
// A missing file throws RunTimeError 53 (76 for its folder), fewer than
// the two header lines 62, more than kPlotCapacity steps 9.
std::vector<SusceptibilityStep> ReadSusceptibility(const std::filesystem::path& file);

// The file of sample `name` in `folder`, found whatever the case of its
// name ("S12.QXS", "s12.qxs").
std::filesystem::path SusceptibilityFile(const std::filesystem::path& folder,
                                         const std::string& name);

}  // namespace qx::diagrams
