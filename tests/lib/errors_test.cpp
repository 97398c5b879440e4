#include "lib/errors.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "tests/support/scripted.h"
#include "platform/streamconsole.h"

namespace qx {
namespace {

std::string Banner(int number) {
  return test::Talk("", [&](Console& console) { ShowError(console, number); });
}

TEST(ErrorTrap, BannerWithMessage) {
  EXPECT_EQ(Banner(53),
            "\n>>>>>>   E R R O R    53    <<<<<<\nFile not found (verify the name)\n\n");
}

TEST(ErrorTrap, NumberWithoutMessageShowsTheBannerOnly) {
  EXPECT_EQ(Banner(20), "\n>>>>>>   E R R O R    20    <<<<<<\n\n");
}

TEST(ErrorTrap, MessageTable) {
  struct Case { int number; const char* message; };
  const Case cases[] = {
      {2, "Syntax Error"},
      {5, "Incorrect function call"},
      {6, "Overflow (result of calculation too big)"},
      {9, "Subscript out of range"},
      {11, "Division by zero"},
      {61, "Disk full"},
      {62, "Input past end of file (possibly wrong format read)"},
      {64, "Bad file name"},
      {67, "Too many files in root directory (maximum 115 files)"},
      {70, "Disk write protected"},
      {75, "Path/file access error"},
      {76, "Path not found"},
      {1, ""},
      {77, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(ErrorMessage(c.number), c.message) << c.number;
}

TEST(CheckedArithmetic, ThrowsTheClassicNumbers) {
  const auto number = [](auto f) { return test::ErrorNumberOf(f); };
  EXPECT_EQ(number([] { Divide(1, 0); }), err::kDivisionByZero);
  EXPECT_EQ(number([] { Divide(3e38f, 1e-10f); }), err::kOverflow);
  EXPECT_EQ(number([] { SquareRoot(-1); }), err::kIllegalFunctionCall);
  EXPECT_EQ(number([] { Logarithm(0); }), err::kIllegalFunctionCall);
  EXPECT_FLOAT_EQ(Divide(1, 4), 0.25f);
  EXPECT_FLOAT_EQ(SquareRoot(9), 3);
  EXPECT_FLOAT_EQ(Logarithm(std::exp(1.0f)), 1);
}

}  // namespace
}  // namespace qx
