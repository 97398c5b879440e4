// The run-time error trap: the messages of the classic error numbers and the
// banner each program's option loop shows before it resumes.
#pragma once

#include <string>
#include <string_view>

#include "lib/runtimeerror.h"
#include "platform/console.h"

namespace qx {

// The message of an error number, or "" for a number without one.
std::string ErrorMessage(int number);

// Alert, clear screen, the detail line when there is one,
// ">>>>>>   E R R O R    53    <<<<<<" in colour 9, the message in colour 6,
// an empty line. The caller then resumes its loop.
void ShowError(Console& console, int number, std::string_view detail = {});
void ShowError(Console& console, const RunTimeError& error);

}  // namespace qx
