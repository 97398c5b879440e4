// Pieces of screen text that every program prints the same way.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "platform/console.h"

namespace qx {

// Prints text in colour 6 with the parts between braces in colour 9, as the
// option lines show their command letters: "[{O}utput File, {R}ead file".
// Ends in colour 6; does not end the line.
void PrintMarked(Console& console, std::string_view marked);

// Each text through PrintMarked, on a line of its own.
void PrintMarkedLines(Console& console, std::initializer_list<std::string_view> lines);

// ">>> ", the name in colour 1, then the rest of the message; ends the line.
void PrintNamedMessage(Console& console, std::string_view name, std::string_view rest);

// An empty line, the title in colour 1, back to colour 6, end of line.
void PrintTitle(Console& console, std::string_view title);

// The start-up banner: each line framed as "@" + text padded to `width` + "@",
// between two full lines of "@" above and below. A line given as "" is a
// blank framed line.
void PrintFramedBanner(Console& console, const std::vector<std::string>& lines,
                       std::size_t width = 70);

// The quit question of the option loops: a rule, then "Quit the program?"
// with the default N; true when the answer is anything but N.
bool ConfirmQuit(Console& console);

}  // namespace qx
