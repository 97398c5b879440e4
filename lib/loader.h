// Loading one sample into the step table from a file of any of the four
// protocols, the recomputation of a step from its moment, and the core
// orientation of Santa Cruz samples, which give no orientation angles.
#pragma once

#include "platform/console.h"
#include "lib/qxfiles.h"
#include "lib/steptable.h"

namespace qx {

// Which sample ReadInFile reads.
enum class ReadMode {
  kAsk,     // the one the user names at the sample question
  kNext,    // the one after the current one in the list, without a question
  kReread,  // files.sample again, without a question
  kEach,    // as kNext, for a run over every file: an empty one gives kEmpty
};

// The R command and the views' reread. Unless rereading, the sample is
// chosen first (ChooseSample); when that ends at the menu the table is left
// as it was and kMenu returned. A file without steps is reported and the
// sample question asked (also after kNext and kReread); after kEach it is
// reported on its own line and kEmpty returned, so that a run that asks
// nothing goes on with the next file.
SampleChoice ReadInFile(Console& console, FileChoice& files, StepTable& table, ReadMode mode);

// The file of files.sample, read by the protocol into the table with its
// consistency warnings; no question but those of a Santa Cruz file. A
// failure part-way leaves the steps read so far, marked partial.
void LoadSample(Console& console, FileChoice& files, StepTable& table);

// MAG, Dg, Ig, Ds, Is of step n from its moment and the header.
void RecomputeStep(StepTable& table, int n);

// The two core orientations (a1, b1), (a2, b2), degrees, that carry the core
// direction (dc, ic) onto the geographic direction (dg, ig).
struct Candidates {
  float a1 = 0, b1 = 0, a2 = 0, b2 = 0;
};
Candidates CandidateOrientations(float dc, float ic, float dg, float ig);

// The orientation the steps agree on, offered on the CORE ORIENTATION
// questions; the answer becomes the header's alpha and beta. Fills the
// candidates of table.core(n).
void CoreOrientation(Console& console, StepTable& table);

struct Orientation {
  float alpha = 0, beta = 0;
};
// The default of CoreOrientation, without the questions.
Orientation AveragedOrientation(StepTable& table);

}  // namespace qx
