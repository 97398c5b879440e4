#include "scribo/showsample.h"

#include <algorithm>

#include "lib/samplescreen.h"
#include "lib/textfmt.h"

namespace scribo {
namespace {

constexpr int kPageSteps = 20;

}  // namespace

void ShowSample(qx::Console& c, const qx::FileChoice& files, const qx::StepTable& t) {
  c.NewLine();
  c.PrintLine(qx::SampleTitle(files.current, t.header));
  c.Print(qx::OrientationLine(t.header, qx::OrientationForm::kStored));
  // Pages of steps 1-19, 20-39, 40-59, ...
  for (int page = 1; page == 1 || kPageSteps * (page - 1) <= t.count; ++page) {
    const int first = page == 1 ? 1 : kPageSteps * (page - 1);
    const int last = std::min(kPageSteps * page - 1, static_cast<int>(t.count));
    c.NewLine();
    qx::PrintStepHeadings(c, "STEP\xBA");
    for (int n = first; n <= last; ++n)
      c.PrintLine(qx::Using("\\  \\\xBA", {t[n].name}) + qx::StepColumns(t[n]) + t[n].comment);
    if (t.count >= last + 2) c.ReadLine();
  }
}

}  // namespace scribo
