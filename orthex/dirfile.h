// The dialogues of the direction file (.DIR): its name, writing the result
// of a fit, and showing the file. Its format is lib/dirformat.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/console.h"
#include "orthex/kirsub.h"
#include "lib/dirformat.h"
#include "lib/fileio.h"
#include "lib/steptable.h"

namespace orthex {

// "Output file name [.DIR]": the base name, upper-cased, at most 8 characters.
void ChooseDirectionFile(qx::Console& console, std::string& base_name);

// The file of a base name in the working directory: an existing file whose
// name matches without regard to case, else base name + ".DIR" as given.
std::filesystem::path DirectionFilePath(std::string_view base_name);

// The entry of the fit in the fit state: its steps' names, geographic and
// stratigraphic directions, kappa and alpha95 for a Fisher mean or the
// error angle otherwise, the comment, and the constraints when the
// constraint flag is "O".
qx::DirectionRecord DirectionRecordOf(std::string_view sample_name, const qx::StepTable& steps,
                                      const FitState& fit, std::string_view comment);

// "Commentary? [Q to return without writing]", then appends the direction
// line, and the constraint lines when the constraint flag is "O", all of
// them or none.
void WriteDirection(qx::Console& console, std::string_view base_name,
                    std::string_view sample_name, const qx::StepTable& steps,
                    const FitState& fit, const qx::WriteBytes& write = qx::SystemWrite);

// The file on the screen without its constraint lines, 20 lines at a time,
// under a heading. A missing file is RunTimeError 53.
void ListDirectionFile(qx::Console& console, std::string_view base_name);

}  // namespace orthex
