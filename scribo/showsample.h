// The sample in memory on the screen: its header, then its steps twenty to
// a page, with a pause (Enter) before a page that is not the last one.
#pragma once

#include "platform/console.h"
#include "lib/qxfiles.h"
#include "lib/steptable.h"

namespace scribo {

void ShowSample(qx::Console& console, const qx::FileChoice& files, const qx::StepTable& table);

}  // namespace scribo
