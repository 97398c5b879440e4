// The run-time error trap: classic error numbers, their messages, and the
// banner each program's option loop shows before it resumes.
#pragma once

#include <stdexcept>
#include <string>

#include "platform/console.h"

namespace qx {

namespace err {
inline constexpr int kIllegalFunctionCall = 5;
inline constexpr int kOverflow = 6;
inline constexpr int kSubscriptOutOfRange = 9;
inline constexpr int kDivisionByZero = 11;
inline constexpr int kFileNotFound = 53;
inline constexpr int kDiskFull = 61;
inline constexpr int kInputPastEnd = 62;
inline constexpr int kBadFileName = 64;
inline constexpr int kWriteProtected = 70;
inline constexpr int kAccessError = 75;
inline constexpr int kPathNotFound = 76;
}  // namespace err

class RunTimeError : public std::runtime_error {
 public:
  explicit RunTimeError(int number);
  int number() const { return number_; }

 private:
  int number_;
};

// The message of an error number, or "" for a number without one.
std::string ErrorMessage(int number);

// Alert, clear screen, ">>>>>>   E R R O R    53    <<<<<<" in colour 9, the
// message in colour 6, an empty line. The caller then resumes its loop.
void ShowError(Console& console, int number);

// Arithmetic that reports what BASIC would have trapped.
float Divide(float numerator, float denominator);  // error 11 on zero
float SquareRoot(float x);                         // error 5 below zero
float Logarithm(float x);                          // error 5 at or below zero

}  // namespace qx
