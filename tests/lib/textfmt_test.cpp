#include "lib/textfmt.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "lib/runtimeerror.h"

namespace qx {
namespace {

struct FreeCase {
  float value;
  const char* text;
};

TEST(NumberFormTest, SignSevenDigitsNoLeadingZeroAndTrailingBlank) {
  const FreeCase cases[] = {
      {0.0f, " 0 "},
      {-0.0f, " 0 "},
      {1.0f, " 1 "},
      {-1.0f, "-1 "},
      {12.0f, " 12 "},
      {100.0f, " 100 "},
      {1234567.0f, " 1234567 "},
      {9999999.0f, " 9999999 "},
      {0.5f, " .5 "},
      {-0.5f, "-.5 "},
      {-0.25f, "-.25 "},
      {1.5f, " 1.5 "},
      {0.1f, " .1 "},
      {1.0f / 3.0f, " .3333333 "},
      {2.0f / 3.0f, " .6666667 "},
      {12.5f, " 12.5 "},
      {0.001f, " .001 "},
      {0.0001f, " 1E-04 "},
      {0.00012f, " 1.2E-04 "},
      {-1e-5f, "-1E-05 "},
      {1e-20f, " 1E-20 "},
      {1e7f, " 1E+07 "},
      {12345678.0f, " 1.234568E+07 "},
      {123456789.0f, " 1.234568E+08 "},
      {3.4e38f, " 3.4E+38 "},
      {-1234.5f, "-1234.5 "},
      {0.000999f, " 9.99E-04 "},
  };
  for (const auto& c : cases) EXPECT_EQ(NumberForm(c.value), c.text) << c.value;
}

TEST(StrFormTest, NumberFormWithoutTheTrailingBlank) {
  const FreeCase cases[] = {
      {1.0f, " 1"}, {-0.25f, "-.25"}, {20.0f, " 20"}, {0.5f, " .5"},
      {0.0001f, " 1E-04"}, {0.0f, " 0"}, {-12345678.0f, "-1.234568E+07"},
      // whole numbers up to seven digits print as their digits; from 1E+07 on
      // in the exponent form
      {-0.0f, " 0"}, {14.0f, " 14"}, {-7.0f, "-7"}, {9999999.0f, " 9999999"},
      {-9999999.0f, "-9999999"}, {1e7f, " 1E+07"}, {9999999.5f, " 1E+07"},
  };
  for (const auto& c : cases) EXPECT_EQ(StrForm(c.value), c.text) << c.value;
}

TEST(IntegerFormTest, ABlankWhereTheMinusWouldGoThenEveryDigit) {
  EXPECT_EQ(IntegerForm(0), " 0");
  EXPECT_EQ(IntegerForm(14), " 14");
  EXPECT_EQ(IntegerForm(-7), "-7");
  EXPECT_EQ(IntegerForm(123456789), " 123456789");  // no exponent form for an integer
}

TEST(NumberFormTest, InfinityAndNaNAreOverflowNotText) {
  for (float bad : {std::numeric_limits<float>::infinity(),
                    -std::numeric_limits<float>::infinity(),
                    std::numeric_limits<float>::quiet_NaN()}) {
    try {
      NumberForm(bad);
      ADD_FAILURE() << bad;
    } catch (const RunTimeError& e) {
      EXPECT_EQ(e.number(), err::kOverflow);
    }
  }
}

struct UsingCase {
  const char* picture;
  std::vector<UsingValue> values;
  const char* text;
};

TEST(UsingTest, Pictures) {
  const UsingCase cases[] = {
      // fixed form, the sign in a "#" position
      {"###.#", {0.0}, "  0.0"},
      {"###.#", {12.34f}, " 12.3"},
      {"###.#", {-12.34f}, "-12.3"},
      {"###.#", {359.96f}, "360.0"},
      {"###.#", {-99.94f}, "-99.9"},
      {"###.#", {-99.95f}, "%-100.0"},  // -99.9499969 as a single
      {"###.#", {999.95f}, "%1000.0"},
      {"##.#", {99.96f}, "%100.0"},
      {"##.#", {-9.96f}, "%-10.0"},
      {"##.#", {0.05f}, " 0.1"},
      {"##.#", {0.04f}, " 0.0"},
      {"##.#", {-0.04f}, "-0.0"},
      {"##.#", {0.5f}, " 0.5"},
      {"#.#", {0.5f}, "0.5"},
      {"#.#", {-0.5f}, "-.5"},
      {".##", {0.5f}, ".50"},
      {".##", {-0.5f}, "%-.50"},
      {"###. ", {3}, "  3. "},
      {"###", {2.5}, "  3"},
      {"###", {-2.5}, " -3"},
      {"###", {0.4}, "  0"},
      {"##", {1}, " 1"},
      {"###.####", {4}, "  4.0000"},
      {"####.###", {0.1f}, "   0.100"},
      {"##.##", {1.005f}, " 1.01"},  // 1.00499999 reduced to 1.005000
      {"#####.#", {123456789}, "%123456800.0"},
      {"###.#", {3.4e38f}, "%340000000000000000000000000000000000000.0"},
      // thousands and explicit signs
      {"#,###.##", {1234.5}, "1,234.50"},
      {"##,###", {1234567}, "%1,234,567"},
      {"#,###", {12}, "   12"},
      {"+##.#", {5}, " +5.0"},
      {"+##.#", {-5}, " -5.0"},
      {"+#.#", {-0.04}, "-0.0"},
      {"##.#-", {-5}, " 5.0-"},
      {"##.#-", {5}, " 5.0 "},
      {"##.#+", {5}, " 5.0+"},
      // exponent form
      {"##.##^^^^", {2.75e-6f}, " 2.75E-06"},
      {"##.##^^^^", {-2.75e-6f}, "-2.75E-06"},
      {"##.##^^^^", {0.0}, " 0.00E+00"},
      {"##.##^^^^", {1.234e12f}, " 1.23E+12"},
      {"##.##^^^^", {9.996f}, " 1.00E+01"},
      {"##.##^^^^", {1.0}, " 1.00E+00"},
      {"###.##^^^^", {2.75e-6f}, " 27.50E-07"},
      {"#.##^^^^", {2.75f}, " .28E+01"},
      {"##.^^^^", {2e5f}, " 2.E+05"},
      {"+#.##^^^^", {2.75e-6f}, "+2.75E-06"},
      {"##.##^^^^^", {2.75e-6f}, " 2.75E-006"},
      {"##.##^^^^", {1e150}, "%1.00E+150"},
      // texts
      {"\\  \\ ", {"NRM"}, "NRM  "},
      {"\\  \\", {"T1000"}, "T100"},
      {"\\\\", {"AB1"}, "AB"},
      {"\\     \\", {"DirFish2"}, "DirFish"},
      {"\\     \\\\     \\ ", {"AB12", "DirFish"}, "AB12   DirFish "},
      {"!", {"Yes"}, "Y"},
      {"!", {""}, " "},
      {"&", {"comment"}, "comment"},
      {"[&]", {""}, "[]"},
      // literals, escapes and the picture taken again
      {"_#_&_\\_!#", {7}, "#&\\!7"},
      {"a_", {}, "a_"},
      {"x = #", {1}, "x = 1"},
      {"# ", {1, 2, 3}, "1 2 3 "},
      {"(#)", {1, 2}, "(1)(2)"},
      {"# and # end", {1}, "1 and "},
      {"#.#, ", {1.25, 2.5}, "1.3, 2.5, "},
      {"N = ##.", {}, "N = "},
      {"\\x\\ #", {5}, "\\x\\ 5"},
      {"+ .x", {}, "+ .x"},
      {"", {}, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(UsingEach(c.picture, c.values), c.text) << c.picture;
}

TEST(UsingTest, LinesOfTheFileFormats) {
  const float x = 2.75e-6f, y = -1.234e-5f, z = 0.0f;
  EXPECT_EQ(Using("\\  \\ ", {"NRM"}), "NRM  ");
  EXPECT_EQ(Using("##.##^^^^ ##.##^^^^ ##.##^^^^ ", {x, y, z}),
            " 2.75E-06 -1.23E-05  0.00E+00 ");
  EXPECT_EQ(Using("###.# ###.# ", {123.45f, -45.6f}), "123.5 -45.6 ");
  EXPECT_EQ(Using("##.# &", {3.25f, "comment"}), " 3.3 comment");
  EXPECT_EQ(Using("###. ", {3}), "  3. ");
  EXPECT_EQ(Using("\\  \\-\\  \\ ## ", {"T100", "T400", 4}), "T100-T400  4 ");
}

TEST(UsingTest, WrongValuesAreRunTimeErrors) {
  const std::pair<const char*, std::vector<UsingValue>> cases[] = {
      {"no field", {1}}, {"", {"x"}},           // 5: nothing to print the value with
      {"##.#", {"text"}}, {"\\  \\", {1.0}},    // 13: type mismatch
      {"!", {2}}, {"# &", {1, 2}},
      {"##.#", {std::numeric_limits<double>::infinity()}},  // 6
      {"##.#", {std::numeric_limits<double>::quiet_NaN()}},
  };
  const int expected[] = {5, 5, 13, 13, 13, 13, 6, 6};
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    try {
      UsingEach(cases[i].first, cases[i].second);
      ADD_FAILURE() << cases[i].first;
    } catch (const RunTimeError& e) {
      EXPECT_EQ(e.number(), expected[i]) << cases[i].first;
    }
  }
}


// One rule for a number in a fixed column of a file, whichever file it is.
TEST(FixedFieldTest, ValuesTooWideKeepTheWidthAndTheNearestValue) {
  const struct {
    float value;
    const char *picture, *text;
  } cases[] = {
      {12.34f, "###.#", " 12.3"},          // fits: as the picture prints it
      {-99.94f, "###.#", "-99.9"},
      {-99.95f, "###.#", " -100"},         // fewer decimals
      {999.95f, "###.#", " 1000"},
      {123.456f, "##.##", "123.5"},        // one decimal less is enough
      {12345.6f, "####.#", " 12346"},
      {1234567, "###.#", "123E4"},         // then the nearest exponent form
      {2.5e7f, "####.#", "2.50E7"},
      {-12345678, "###.#", "-12E6"},
      {-32768.25f, "###.#", "-33E3"},
      {12345, "##.#", "12E3"},
      {3.4e38f, "##.#", "3E38"},
      {150, "##", "99"},                   // then the largest value the field holds
      {-150, "##", "-9"},
      {2.75e-6f, "##.##^^^^", " 2.75E-06"},  // exponent pictures print as they are
      {-3.4e38f, "##.##^^^^", "-3.40E+38"},
      {-2.5f, ".##^^^^", "-999999"},         // or hold the largest value
  };
  for (const auto& c : cases) EXPECT_EQ(FixedField(c.value, c.picture), c.text) << c.value;
  for (float bad : {std::numeric_limits<float>::quiet_NaN(),
                    -std::numeric_limits<float>::infinity()})
    for (const char* picture : {"###.#", "##.##^^^^"}) {
      try {
        FixedField(bad, picture);
        ADD_FAILURE() << picture;
      } catch (const RunTimeError& e) {
        EXPECT_EQ(e.number(), err::kOverflow) << picture;
      }
    }
}

// Values at the edges of the columns of the files: the float's decimal
// digits decide the rounding, a sign stays on a negative zero, the smallest
// and largest singles, and each step of the rule for a value too wide.
TEST(FixedFieldTest, AwkwardValuesAsPrintUsingAndAsAColumn) {
  using Limits = std::numeric_limits<float>;
  const struct {
    float value;
    const char *picture, *using_text, *column;
  } cases[] = {
      {-0.0f, "###.#", "  0.0", "  0.0"},
      {-0.04f, "###.#", " -0.0", " -0.0"},
      {-5e-5f, "###.#", " -0.0", " -0.0"},
      {0.05f, "###.#", "  0.1", "  0.1"},             // 0.0500000007
      {0.25f, "##.#", " 0.3", " 0.3"},                // halves away from zero
      {-0.25f, "##.#", "-0.3", "-0.3"},
      {0.125f, "##.#", " 0.1", " 0.1"},
      {1.005f, "##.##", " 1.01", " 1.01"},            // 1.00499999 is 1.005000
      {123.45675f, "###.####", "123.4567", "123.4567"},  // 123.456749 is 123.4567
      {0.00005f, "###.####", "  0.0001", "  0.0001"},
      {-0.00005f, "#####.####", "   -0.0001", "   -0.0001"},
      {359.95f, "###.#", "360.0", "360.0"},           // 359.950012
      {99.95f, "##.#", "%100.0", " 100"},             // 99.9499969: fewer decimals round the binary value
      {-9.95f, "##.#", "%-10.0", " -10"},
      {999.5f, "##.#", "%999.5", "1000"},
      {9999.95f, "###.#", "%10000.0", "10000"},
      {-999.95f, "####.#", "%-1000.0", " -1000"},
      {99999999.0f, "########.#", "%100000000.0", " 100000000"},
      {9999999.0f, "#####.#", "%9999999.0", "9999999"},
      {99999.5f, "###.#", "%99999.5", "1.0E5"},       // then a short exponent
      {1e10f, "#######.#", "%10000000000.0", "1.0000E10"},
      {Limits::max(), "###.#", "%340282300000000000000000000000000000000.0", "34E37"},
      {-Limits::max(), "###.#", "%-340282300000000000000000000000000000000.0", "-3E38"},
      {Limits::max(), "########.#", "%340282300000000000000000000000000000000.0", "3402823E32"},
      {9.5f, "##", "10", "10"},
      {99.5f, "##", "%100", "99"},                    // then the largest value
      {-9.5f, "##", "%-10", "-9"},
      {2.5e-7f, "##", " 0", " 0"},
      {Limits::denorm_min(), "###.#", "  0.0", "  0.0"},
      {-Limits::denorm_min(), "###.#", " -0.0", " -0.0"},
      {Limits::denorm_min(), "##.##^^^^", " 1.40E-45", " 1.40E-45"},
      {-Limits::denorm_min(), "##.##^^^^", "-1.40E-45", "-1.40E-45"},
      {Limits::min(), "##.##^^^^", " 1.18E-38", " 1.18E-38"},
      {1e-40f, "##.##^^^^", " 1.00E-40", " 1.00E-40"},  // 9.9999461E-41
      {9.995f, "##.##^^^^", " 1.00E+01", " 1.00E+01"},  // 9.99499989 is 9.995000
      {-9.995f, "##.##^^^^", "-1.00E+01", "-1.00E+01"},
      {0.000123456f, "##.##^^^^", " 1.23E-04", " 1.23E-04"},
      {Limits::max(), "##.##^^^^", " 3.40E+38", " 3.40E+38"},
      {-0.0f, "##.##^^^^", " 0.00E+00", " 0.00E+00"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Using(c.picture, {c.value}), c.using_text) << c.value << " " << c.picture;
    EXPECT_EQ(FixedField(c.value, c.picture), c.column) << c.value << " " << c.picture;
  }
}

TEST(FixedFieldTest, ExponentFieldTakesTheDigitsThatFit) {
  const struct {
    double value;
    std::size_t width;
    const char* text;
  } cases[] = {{0.0123, 7, "1.23E-2"},  {0.012345, 7, "1235E-5"}, {1.234e-5, 5, "12E-6"},
               {3e-5, 4, "3E-5"},       {2.5e7, 8, "2.5000E7"},   {2.5e7, 6, "2.50E7"},
               {1e-10, 6, " 1E-10"},    {-1e-10, 5, ""}};  // not one digit fits
  for (const auto& c : cases) EXPECT_EQ(ExponentField(c.value, c.width), c.text) << c.value;
}

}  // namespace
}  // namespace qx
