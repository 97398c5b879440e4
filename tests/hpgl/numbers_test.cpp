/*
 * Checks how numbers become command text: rounded coordinates, unrounded ones, fixed pictures and
 * velocities, and the count of steps along an axis. Two helpers turn one value into a string, and
 * the tests compare that with literals or with the programs' own NumberForm and Using. Values that
 * do not fit must raise the overflow error and not yield a longer text.
 */
#include "hpgl/numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "lib/runtimeerror.h"
#include "lib/textfmt.h"
#include "tests/support/scripted.h"

namespace qx::hpgl {
namespace {

using test::ErrorNumberOf;

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInfinity = std::numeric_limits<float>::infinity();

template <class Part>
std::string Text(const Part& part) {
  // The result is copied into a string before text, a local, goes out of scope.
  CommandText text;
  return std::string(Append(text, part));
}

std::string Velocity(float value) {
  CommandText text;
  text.AddVelocity(value);
  return std::string(text.view());
}

TEST(RoundedNumberTest, EveryPlotterIntegerInTheProgramsNumberForm) {
  // A float holds each of these integers exactly. ASSERT_EQ stops at the first mismatch, which
  // saves up to 65536 messages.
  for (int n = -32768; n <= 32767; ++n) {
    const float v = static_cast<float>(n);
    ASSERT_EQ(Text(v), NumberForm(v)) << n;
  }
}

TEST(RoundedNumberTest, HalvesGoAwayFromZero) {
  const struct {
    float value;
    const char* text;
  } cases[] = {{2.5f, " 3 "},       {-2.5f, "-3 "},        {0.5f, " 1 "},
               {-0.5f, "-1 "},      {2.4999f, " 2 "},      {-0.4f, " 0 "},
               {4050.4f, " 4050 "}, {32767.4f, " 32767 "}, {-32768.4f, "-32768 "}};
  for (const auto& c : cases) EXPECT_EQ(Text(c.value), c.text) << c.value;
}

TEST(RoundedNumberTest, WhatThePlotterCannotTakeIsAnOverflow) {
  // 32767.5 would round to 32768, one past the range, while 32767.4 in the test above still fits.
  for (const float v : {32767.5f, -32768.5f, 1e9f, kNaN, kInfinity, -kInfinity})
    EXPECT_EQ(ErrorNumberOf([&] { Text(v); }), err::kOverflow) << v;
}

TEST(UnroundedNumberTest, FreeFormWithItsFractionWithinTheSameRange) {
  EXPECT_EQ(Text(Unrounded{250.5f}), " 250.5 ");
  EXPECT_EQ(Text(Unrounded{-0.25f}), "-.25 ");
  EXPECT_EQ(Text(Unrounded{7479}), " 7479 ");
  for (const float v : {32767.5f, -40000.0f, kNaN})
    EXPECT_EQ(ErrorNumberOf([&] { Text(Unrounded{v}); }), err::kOverflow) << v;
}

TEST(FixedNumberTest, ThePictureOfCharacterSizesAndMoves) {
  const struct {
    float value;
    const char* text;
  } cases[] = {{4, "  4.0000"},         {-0.833f, " -0.8330"}, {0.432f, "  0.4320"},
               {0.03125f, "  0.0313"},  {-1, " -1.0000"},      {999.9999f, "999.9999"},
               {-99.9999f, "-99.9999"}, {0, "  0.0000"}};
  for (const auto& c : cases) EXPECT_EQ(Text(Fixed{c.value}), c.text) << c.value;
}

// The pictures as the programs' PRINT USING writes them, over values of
// every magnitude, the halves of the last decimal and their neighbours.
TEST(FixedNumberTest, AsPrintUsingWritesThem) {
  std::vector<float> values;
  // Growing by a factor covers small and large magnitudes equally densely, in both signs.
  for (float v = 1e-6f; v < 20000; v *= 1.001f) values.insert(values.end(), {v, -v});
  // The quotients by 32 reach 1250 on either side, past the 1000 where "###.####" no longer fits.
  for (int k = -40000; k <= 40000; k += 5) {
    const float half = (static_cast<float>(k) + 0.5f) / 1000;  // ties of "####.###"
    const float sixteenth = static_cast<float>(k) / 32;        // exact ties of "###.####"
    for (const float v : {half, sixteenth})
      values.insert(values.end(), {v, std::nextafter(v, -kInfinity), std::nextafter(v, kInfinity)});
  }
  const struct {
    const char* picture;
    std::string (*text)(float);
  } pictures[] = {{"###.####", [](float v) { return Text(Fixed{v}); }}, {"####.###", Velocity}};
  for (const auto& [picture, text] : pictures) {
    for (const float v : values) {
      const std::string expected = Using(picture, {v});
      // Both pictures are eight characters wide. Using returns another length for a value that
      // does not fit, and exactly then the plotter's number must overflow.
      if (expected.size() == 8)
        ASSERT_EQ(text(v), expected) << picture << " " << v;
      else
        ASSERT_EQ(ErrorNumberOf([&] { text(v); }), err::kOverflow) << picture << " " << v;
    }
  }
}

TEST(FixedNumberTest, ANumberTooWideForThePictureIsAnOverflow) {
  // Rounding decides: -99.99996 becomes -100.0000, nine characters, though -99.9999 fits.
  for (const float v : {1000.0f, -100.0f, -99.99996f, kNaN, kInfinity})
    EXPECT_EQ(ErrorNumberOf([&] { Text(Fixed{v}); }), err::kOverflow) << v;
}

TEST(VelocityNumberTest, FourIntegerDigitsAndThreeDecimals) {
  EXPECT_EQ(Velocity(10), "  10.000");
  EXPECT_EQ(ErrorNumberOf([] { Velocity(10000); }), err::kOverflow);
}

TEST(StepCountTest, TheWholeStepsBetweenTwoValues) {
  // The quotient is rounded down: 10 / 3 gives 3, and 10 / -3 = -3.33 below gives -4.
  EXPECT_EQ(StepCount(0, 10, 3), 3);
  EXPECT_EQ(StepCount(0, 0.5f, 1), 0);
  EXPECT_EQ(StepCount(10, 0, 5), -2);
  EXPECT_EQ(StepCount(0, 10, -3), -4);  // INT goes down
  EXPECT_EQ(ErrorNumberOf([] { StepCount(0, 10, 0); }), err::kDivisionByZero);
  // The quotient would be 1e40, more than a float can hold.
  EXPECT_EQ(ErrorNumberOf([] { StepCount(0, 1e30f, 1e-10f); }), err::kOverflow);
}

}  // namespace
}  // namespace qx::hpgl
