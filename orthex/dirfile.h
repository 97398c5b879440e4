// The direction file (.DIR): one fixed-column line per written result, two
// more for the sector constraints of a great circle. Appended, flushed and
// closed at every write, so that an interrupted run loses nothing written.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/console.h"
#include "orthex/kirsub.h"
#include "lib/steptable.h"

namespace orthex {

// "Output file name [.DIR]": the base name, upper-cased, at most 8 characters.
void ChooseDirectionFile(qx::Console& console, std::string& base_name);

// The file of a base name in the working directory: an existing file whose
// name matches without regard to case, else base name + ".DIR" as given.
std::filesystem::path DirectionFilePath(std::string_view base_name);

// A number in a picture field of the file ("###.#", "##", ...), exactly as
// wide as the picture. A value too wide for it keeps the width: fewer
// decimals, then exponent form ("1.2E5"), then the largest value the field
// holds, so that a reader of the column gets the nearest value back.
// A value that is not finite is RunTimeError 6 (overflow).
std::string FixedField(float value, std::string_view picture);

// The direction line of the fit in the fit state (without its line end):
// geographic and stratigraphic directions, then kappa and alpha95 for a
// Fisher mean or the error angle otherwise, then the comment. A positive
// alpha95 is never written as 0, which would hide the Fisher line.
std::string FormatDirectionLine(std::string_view sample_name, const qx::StepTable& steps,
                                const FitState& fit, std::string_view comment);

// "GC con1" (k = 0) or "GC con2" (k = 1) with the constraint's Dg, Ig, Ds, Is.
std::string FormatConstraintLine(std::string_view sample_name, int k,
                                 const PerSystem<qx::Direction>& constraint);

// "Commentary? [Q to return without writing]", then appends the direction
// line, and the constraint lines when the constraint flag is "O".
void WriteDirection(qx::Console& console, std::string_view base_name,
                    std::string_view sample_name, const qx::StepTable& steps,
                    const FitState& fit);

// The file on the screen without its constraint lines, 20 lines at a time,
// under a heading. A missing file is RunTimeError 53.
void ListDirectionFile(qx::Console& console, std::string_view base_name);

}  // namespace orthex
