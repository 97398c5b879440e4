// Prompted input: the one way the programs ask for a value.
//
// Each routine prints its prompt with the current value as the default,
// reads and checks the answer, and stores it in `value` only when it is
// valid; a refused answer just shows the prompt again.
// Yes/no values are "O" (yes) and "N" (no); "Y" is shown for a stored "O".
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/console.h"

namespace qx {

// Free text, read as a whole line.
void AskString(Console& c, std::string_view prompt, std::string& value);
void AskStringRequired(Console& c, std::string_view prompt, std::string& value);

// One keystroke, upper-cased.
void AskKey(Console& c, std::string_view prompt, std::string& value);
void AskKeyRequired(Console& c, std::string_view prompt, std::string& value);

// Yes/no from a line, or from one key.
void AskYesNo(Console& c, std::string_view prompt, std::string& value);
void AskYesNoRequired(Console& c, std::string_view prompt, std::string& value);
void AskYesNoKey(Console& c, std::string_view prompt, std::string& value);
void AskYesNoKeyRequired(Console& c, std::string_view prompt, std::string& value);

// 16-bit integers and single-precision reals, read as a field.
void AskInteger(Console& c, std::string_view prompt, std::int16_t& value);
void AskIntegerRequired(Console& c, std::string_view prompt, std::int16_t& value);
void AskReal(Console& c, std::string_view prompt, float& value);
void AskRealRequired(Console& c, std::string_view prompt, float& value);

// AskInteger until `accept(answer)` holds. A refused answer gets
// `refuse(answer)` (a message, or nothing) and the question again with the
// last accepted value as its default, never the refused one; `value`
// changes only to an accepted answer, which is returned.
template <class Accept, class Refuse>
std::int16_t AskIntegerUntil(Console& c, std::string_view prompt, std::int16_t& value,
                             Accept accept, Refuse refuse) {
  for (;;) {
    std::int16_t answer = value;
    AskInteger(c, prompt, answer);
    if (accept(answer)) return value = answer;
    refuse(answer);
  }
}

// AskReal until `accept(answer)` holds, as AskIntegerUntil.
template <class Accept, class Refuse>
float AskRealUntil(Console& c, std::string_view prompt, float& value, Accept accept,
                   Refuse refuse) {
  for (;;) {
    float answer = value;
    AskReal(c, prompt, answer);
    if (accept(answer)) return value = answer;
    refuse(answer);
  }
}

// The same without a message for a refused answer.
template <class Accept>
float AskRealUntil(Console& c, std::string_view prompt, float& value, Accept accept) {
  return AskRealUntil(c, prompt, value, accept, [](float) {});
}

// AskReal with another word for "default" in its prompt: prompt + label +
// number form + ") : ", the label being for instance " (default = ".
void AskRealLabelled(Console& c, std::string_view prompt, std::string_view label,
                     float& value);

// The value of the longest leading decimal number of a text (leading blanks
// skipped, optional sign, digits and point, exponent with "E" or "D"), or 0.
double NumericValue(std::string_view text);

// Is the text, blanks around it aside, one number that NumericValue reads
// to its end ("12.5", "-3", "1E3"; not "", "12a", "1.2.3", "1E999")?
bool IsNumber(std::string_view text);

// A line read as a field: surrounding blanks removed.
std::string ReadField(Console& c);

// The zero test of the numeric questions: is the text an honest zero, made of
// the characters in `allowed` only ("0" for integers, "0." for reals)?
bool IsPlainZero(std::string_view text, std::string_view allowed);

}  // namespace qx
