// reckon as a user meets it: scripted answers through the real program.
// On a pipe, a key question takes one byte and a number question a line.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "tests/support/scenario.h"
#include "tests/support/scenariotable.h"

namespace {

using qx::test::Scenario;

const std::string kDeg = "\u00B0";  // the degree sign as the console shows it

// The line character takes several bytes in UTF-8, so std::string(n, c) cannot repeat it. The
// count n is in characters on the screen, not in bytes.
std::string Rule(int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += "\u2500";
  return s;
}

// Expected after an exit answer, this title shows that the option really returned to the menu. It
// is compared as a whole line in the start test, so the eight leading blanks count.
const std::string kMenuTitle = "        Paleomagnetism Calculations";

// Each case has a name, the input, the texts the screen must show and the texts it must not. The
// input starts with the option's key, which has no newline of its own: in "P0\n0\n" the P is the
// key and the 0 already answers the first question. A newline where a key is awaited is itself the
// answer and takes the default, as in "A\n0\n", where it declines the uncertainties, while "AY0\n"
// accepts them.
std::vector<Scenario> Cases() {
  // The first question of P, shared by several cases because it comes back after each result and
  // after each error. An answer above 90, such as 100, leaves the option.
  const std::string p_exit = "Site Latitude [>90" + kDeg + " to exit]";
  // Options share their registers, and an empty line keeps the value shown as default. In
  // SiteFromThePoleJustComputed the four empty lines after S take declination 20, inclination 60
  // and the pole P has just computed; 361 then leaves. In
  // DivisionByZeroAsksAgainWithTheRegistersKept the inclination 90 fails, three empty lines keep
  // 45, 10 and 20, 60 replaces the 90, and the last empty line keeps the alpha95 of 5. Adding or
  // dropping one newline shifts every later answer to another question.
  return {
      {"PoleFromEquatorialDirection",
       "P0\n0\n0\n0\n5\n100\nQ",
       {"\n        Calculate Pole from Direction\n\n" + p_exit + " (default =  0 ) : 0\n",
        "alpha95                      (default =  0 ) : 5\n\n"
        "Paleolatitude =  0.0\n"
        "Pole : Latitude = 90.0, Longitude = 180.0\n"
        "dp =  2.5, dm =  5.0, B95 =  3.5\n" +
            Rule(42) + "\n\n" + p_exit + " (default =  0 ) : 100\n\n" + kMenuTitle},
       {}},
      {"DirectionAtTheGeographicPole",
       "D90\n0\n80\n30\n91\nQ",
       {"Paleolatitude = 80.0\nDec =   0.0, Inc = 85.0\n" + Rule(42)},
       {}},
      {"SiteFromThePoleJustComputed",
       "P45\n10\n20\n60\n5\n100\nS\n\n\n\n361\nQ",
       {"Pole Latitude               (default =  74.83946 ) : \n",
        "Paleolatitude = 40.9\n"
        "   Site Latitude = 40.3, Longitude = 27.3\n"
        "or Site Latitude = 45.0, Longitude = 10.0\n" +
            Rule(42)},
       {}},
      {"TectonicsOfEqualPoles",
       "T45\n10\n80\n150\n5\n10\n80\n150\n5\n10\n100\nQ",
       {"   Tectonic Motions determined by the method of Debiche and Watson, 1995\n\n\n"
        "     Site Latitude [>90" + kDeg + " to exit] (default =  0 ) : 45\n",
        "Poleward Displacement =  0.0 +/-  5.2\n"
        "    Apparent Rotation =  0.0 +/-  6.5\n" +
            Rule(51) + "\n\n"},
       {}},
      {"AngleWithoutUncertainties",
       "A\n0\n0\n90\n0\n400\nQ",
       {"Include uncertainties (Debiche and Watson, 1995)? (Y/N, default = N) : N\n\n"
        "Dec 1 [>360" + kDeg + " to exit] (default =  0 ) : 0\n"
        "Inc 1                 (default =  0 ) : 0\n"
        "Dec 2                 (default =  0 ) : 90\n",
        "\nangular separation = 90.0\n" + Rule(47) + "\n\n"},
       {"+/-"}},
      {"AngleWithUncertaintiesCorrectsTheBias",
       "AY0\n0\n10\n0\n7\n0\n10\n0\n400\nQ",
       {"a95 1                 (default =  0 ) : 10\n",
        "angular separation =  4.6 +/- 10.4\n" + Rule(47)},
       {}},
      {"SamplesFromKappa", "K50\n5\n0\nQ", {" N = 17.6\n" + Rule(42)}, {}},
      {"BeddingThenFindBedding",
       "B30\n40\n50\n0\n361\nF\n\n\n\n361\nQ",
       {"rotated direction: Dec = 30.0\n                   Inc = 40.0\n",
        "   Geo: Dec [>360 to exit] (default =  30 ) : \n",
        "   dip =  0.0\n" + Rule(42)},
       {}},
      {"NormalToTwoHorizontalDirections",
       "N0\n0\n90\n0\n400\nQ",
       {"Normal: Dec =  0.0\n        Inc = 90.0\n" + Rule(42)},
       {}},
      {"RotationAboutTheVertical",
       "R10\n30\n90\n0\n40\n400\nQ",
       {"rotated direction: Dec = 50.0\n                   Inc = 30.0\n"},
       {}},
      {"CartesianExitAt999",
       "O999\nQ",
       {"X [999 to exit] (default =  0 ) : 999\n\n" + kMenuTitle},
       {"Dec ="}},
      // The exit answer 361 of C is not kept as the declination.
      {"PolarToCartesianAndBackWithEnter",
       "C30\n40\n2\n361\nO\n\n\n999\nQ",
       {" X = 1.326828 \n Y = .7660444 \n Z = 1.285575 \n",
        "       Dec =  30.0\n       Inc =  40.0\n Magnitude = 2 \n"},
       {}},
      {"DivisionByZeroAsksAgainWithTheRegistersKept",
       "P45\n10\n20\n90\n5\n\n\n\n60\n\n100\nQ",
       {"Inclination                  (default =  0 ) : 90\n",
        ">>>>>>   E R R O R    11    <<<<<<\nDivision by zero\n\n" + p_exit +
            " (default =  45 ) : \n",
        "Paleolatitude = 40.9\n"},
       {}},
      {"SquareRootOfANegativeValue",
       "P45\n10\n20\n120\n5\n100\nQ",
       {">>>>>>   E R R O R    5    <<<<<<\nIncorrect function call\n\n" + p_exit},
       {}},
      {"LogarithmOfANegativeValue",
       "K.2\n180\n0\nQ",
       {">>>>>>   E R R O R    5    <<<<<<\nIncorrect function call\n\n"
        "kappa [<=0 to exit] (default =  .2 ) : 0\n"},
       {}},
      {"DivisionByOneSample",
       "AY0\n0\n5\n1\n10\n0\n5\n10\n400\nQ",
       {">>>>>>   E R R O R    11    <<<<<<\nDivision by zero\n\nDec 1 [>360"}, {}},
      {"SiteOnTheReferencePole",
       "T80\n150\n80\n150\n5\n10\n70\n150\n5\n10\n100\nQ",
       {">>>>>>   E R R O R    11    <<<<<<\nDivision by zero\n\n     Site Latitude"},
       {"Poleward Displacement ="}},
      {"NormalOfAntipodalDirections",
       "N0\n0\n180\n0\n400\nQ",
       {">>>>>>   E R R O R    11    <<<<<<\nDivision by zero\n\nDec 1 [>360"},
       {"Normal: Dec"}},
      {"LastKeyIsTheDefaultAndOtherKeysShowTheMenu",
       "K0\n\n0\nXQ",
       {"Option (default: P) : K\n", "Option (default: K) : K\n",
        "Option (default: K) : X\n\n" + kMenuTitle, "Option (default: X) : Q\n"},
       {}},
      {"InputEndingInsideAQuestion", "P45\n10\n", {"Site Longitude"}, {}},
  };
}

class ReckonScenario : public ::testing::TestWithParam<Scenario> {};

// Besides the case's own texts, no screen may show a number that is not finite. The search is for
// bare letters, so a new screen text with a word such as "information" would fail here as well.
TEST_P(ReckonScenario, ShowsWhatTheUserExpects) {
  // RunScenario needs no namespace: the compiler finds it in qx::test through the type of its
  // Scenario argument.
  const qx::test::RunResult r = RunScenario(QX_BIN_RECKON, GetParam());
  std::string lower = r.out;
  // Lower case lets one search catch NaN, nan and INF alike. The lambda takes unsigned char
  // because tolower is undefined for negative values, which the bytes of the degree sign and the
  // rules are where char is signed.
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char ch) { return std::tolower(ch); });
  EXPECT_EQ(lower.find("nan"), std::string::npos);
  EXPECT_EQ(lower.find("inf"), std::string::npos);
}

// The names become part of the test names, and gtest accepts only unique ones made of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, ReckonScenario, ::testing::ValuesIn(Cases()),
                         qx::test::ScenarioName);

TEST(ReckonStart, BannerOfSeventeenFramedLinesThenTheMenu) {
  const qx::test::RunResult r = qx::test::Run(QX_BIN_RECKON, "Q");
  const std::vector<std::string> lines = qx::test::Lines(r.out);
  // The banner's 17 lines and the menu's 9 make 26. This has to be an ASSERT, since the indexing
  // and the begin() + 17 below would run past the end of a shorter output.
  ASSERT_GE(lines.size(), 26u);
  const std::string full(72, '@');
  // The frame is checked on every banner line, so a text edited without adjusting its padding
  // shows up as a wrong length or a missing '@' at the end.
  for (int i = 0; i < 17; ++i) {
    EXPECT_EQ(lines[i].size(), 72u) << i;
    EXPECT_EQ(lines[i].front(), '@') << i;
    EXPECT_EQ(lines[i].back(), '@') << i;
  }
  for (int i : {0, 1, 15, 16}) EXPECT_EQ(lines[i], full);
  for (int i : {2, 6, 10, 14}) EXPECT_EQ(lines[i], "@" + std::string(70, ' ') + "@");
  EXPECT_EQ(lines[3], "@     R E C K O N                     version 1.6  20/II/1995          @");
  EXPECT_EQ(lines[4], "@     -----------                                                      @");
  EXPECT_EQ(lines[5], "@     Several simple applications for paleomagnetism                   @");
  // Blanks count: the line ending in "a95, " keeps its trailing space, and the option question is
  // pushed right by 43 blanks. The closing Q is the typed key echoed.
  const std::vector<std::string> menu = {
      "",
      kMenuTitle,
      "",
      "[Pole from direction, Direction from pole, Site from direction and pole,",
      " Tectonic motions (poleward displacement, rotation),",
      " Angle between directions, Normal to 2 directions, Bedding correction,",
      " Find bedding correction, number of samples from K & a95, ",
      " polar to Cartesian, cartesian to Polar,  Rotation about Euler pole, Quit]?",
      std::string(43, ' ') + "Option (default: P) : Q",
  };
  // Comparing everything up to the end also proves that the program writes nothing more after Q.
  EXPECT_EQ(std::vector<std::string>(lines.begin() + 17, lines.end()), menu);
  EXPECT_EQ(r.status, 0);
}

}  // namespace
