// The sample editor of orthex and scribo: the header of the sample in
// memory, then its steps ten to a page, one field at a time. Changed angles,
// volume or moments are carried to MAG and the directions (RecomputeStep).
// Every change is made in the table at once; the file is rewritten only
// after a question and its confirmation.
#pragma once

#include <filesystem>
#include <string_view>

#include "platform/console.h"
#include "lib/qxfiles.h"
#include "lib/samplescreen.h"
#include "lib/steptable.h"

namespace qx {

// The whole dialogue. `form` is how the orientation is shown, switched by
// the user and kept by the caller for the rest of the run. A failed write
// throws its RunTimeError with the edits kept in the table.
void EditSample(Console& console, FileChoice& files, StepTable& table, OrientationForm& form);

// A real asked with `value` as its default until it lies within low..high
// (Enter keeps a value that is itself outside them). True, and `value`
// changed, when the answer differs.
bool EditValue(Console& console, float& value, std::string_view prompt, float low, float high);

// The file a saved sample replaces: of the system's own format, the file of
// its name and suffix as found on the disk (the one read, when the name is
// unchanged); of another format, its name with ".QXD" beside it.
std::filesystem::path SaveTarget(const FileChoice& files, const SampleHeader& header);

}  // namespace qx
