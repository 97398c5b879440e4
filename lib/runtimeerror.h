// The run-time error of the programs: a classic error number carried by an
// exception, the named numbers, and the arithmetic that reports what BASIC
// would have trapped. Pure computations need this header only; the banner
// that shows an error on the console is in errors.h.
#pragma once

#include <stdexcept>
#include <string>

namespace qx {

namespace err {
inline constexpr int kIllegalFunctionCall = 5;
inline constexpr int kOverflow = 6;
inline constexpr int kSubscriptOutOfRange = 9;
inline constexpr int kDivisionByZero = 11;
inline constexpr int kTypeMismatch = 13;
inline constexpr int kFileNotFound = 53;
inline constexpr int kDeviceIoError = 57;
inline constexpr int kFileAlreadyExists = 58;
inline constexpr int kDiskFull = 61;
inline constexpr int kInputPastEnd = 62;
inline constexpr int kBadFileName = 64;
inline constexpr int kWriteProtected = 70;
inline constexpr int kAccessError = 75;
inline constexpr int kPathNotFound = 76;
}  // namespace err

class RunTimeError : public std::runtime_error {
 public:
  // `detail` is one line that says what was too much or missing ("The
  // views show at most 500 steps; this sample has 550."); the banner shows
  // it above the classic message.
  explicit RunTimeError(int number, std::string detail = "");
  int number() const { return number_; }
  const std::string& detail() const { return detail_; }

 private:
  int number_;
  std::string detail_;
};

float Divide(float numerator, float denominator);  // error 11 on zero, 6 on overflow
float SquareRoot(float x);                         // error 5 below zero
float Logarithm(float x);                          // error 5 at or below zero

}  // namespace qx
