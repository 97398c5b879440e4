// The sample on the text screen, as the sample editor and the hand entry
// show it: its title, its orientation line and the columns of its steps.
// Text in code page 437 (alpha, beta, degree, the double bars).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/console.h"
#include "lib/steptable.h"

namespace qx {

// How the orientation is shown and edited: the four stored angles, or the
// core and bedding dip form (cdda, cd, bdda, bd).
enum class OrientationForm { kStored, kDip };

// The dip form of the stored angles: cdda = alpha, cd = -beta, bdda =
// strike + 90 (less 360 above 360), bd = dip.
struct DipAngles {
  float cdda = 0, cd = 0, bdda = 0, bd = 0;
};
DipAngles DipForm(const SampleHeader& header);
// The strike of a bedding dip direction: bdda - 90, plus 360 below 0.
float StrikeOfBdda(float bdda);

// " 3. AB12    identification": the number in the directory list, the name
// and the identification.
std::string SampleTitle(std::int16_t number, const SampleHeader& header);

// " α=###.#   ß=###.#   s=###.#   d=###.#   v=##.#E-6m3", or the dip form.
std::string OrientationLine(const SampleHeader& header, OrientationForm form);

// The headings of the step columns in colour 1, the columns before the
// moment given as `first`; back to colour 6 at the end of the line.
void PrintStepHeadings(Console& console, std::string_view first);

// A step from its moment to its alpha95, each column closed by a double bar.
std::string StepColumns(const Step& step);

}  // namespace qx
