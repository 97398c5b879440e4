#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "antipod/reversal.h"
#include "tests/support/scenariotable.h"

namespace antipod {
namespace {

const std::string kDefaults(8, '\n');  // Enter to all eight questions

TEST(ReversalTest, DefaultMeansGiveTheKnownAngles) {
  const Mean m1{91.5f, 31.2f, 11, 131}, m2{119.9f, 25.5f, 23, 74.7f};
  EXPECT_NEAR(Separation(m1, m2), 25.56, 0.01);
  EXPECT_NEAR(std::get<float>(CriticalAngle(m1, m2)), 5.69, 0.01);
}

TEST(ReversalTest, IdenticalAndAntipodalMeans) {
  EXPECT_EQ(Separation({10, 20, 5, 50}, {10, 20, 5, 50}), 0);
  EXPECT_NEAR(Separation({10, 20, 5, 50}, {190, -20, 5, 50}), 180, 0.01);
}

TEST(ReversalTest, ArcCosDegClampsOutsideMinusOneToOne) {
  EXPECT_EQ(ArcCosDeg(1), 0);
  EXPECT_EQ(ArcCosDeg(1.5f), 0);
  EXPECT_EQ(ArcCosDeg(-1), 180);
  EXPECT_NEAR(ArcCosDeg(0), 90, 1e-5);
}

TEST(ReversalTest, CriticalAngleIsZeroWhenItsCosineReachesOne) {
  // Perfectly grouped means (k huge) leave nothing to tell apart.
  EXPECT_EQ(std::get<float>(CriticalAngle({0, 0, 10, 1e30f}, {0, 0, 10, 1e30f})), 0);
}

TEST(ReversalTest, BrokenConditionsAreNamed) {
  struct Case { Mean a, b; const char* says; };
  const Case cases[] = {
      {{0, 0, 1, 10}, {0, 0, 1, 10}, "N 1 + N 2 greater than 2"},
      {{0, 0, 5, 0}, {0, 0, 5, 10}, "k 1 and k 2 different from 0"},
      {{0, 0, 5, 10}, {0, 0, 5, 0}, "k 1 and k 2 different from 0"},
      {{0, 0, 0.5f, -1}, {0, 0, 5, 10}, "N - (N-1)/k different from 0"},
  };
  for (const Case& c : cases) {
    const auto result = CriticalAngle(c.a, c.b);
    ASSERT_TRUE(std::holds_alternative<std::string>(result)) << c.says;
    EXPECT_NE(std::get<std::string>(result).find(c.says), std::string::npos);
  }
}

const std::string kDefault = " (d\xC3\xA9" "faut = ";  // as the console shows it

std::vector<qx::test::Scenario> Cases() {
  return {
      // 361 ends at once: the second cycle asks nothing after it.
      {"DefaultsPrintBothLinesAndAbove360Ends",
       kDefaults + "361\n",
       {"Dec 1" + kDefault + " 91.5 ) : ", "angular separation (gamma) =  25.5",
        "Separation critique \xC3\xA0 95% (gamma c) =  5.69",
        "Dec 1" + kDefault + " 91.5 ) : 361\n"},
       {},
       {},
       true},
      // The next cycle offers 360 as its default.
      {"Exactly360IsADeclinationAndValuesAreKept",
       "360\n" + std::string(7, '\n') + "361\n",
       {"Inc 1" + kDefault + " 31.2 ) : ", "Dec 1" + kDefault + " 360 ) : 361"},
       {}},
      // abc is refused; 0.0 is an honest zero, and k = 0 then breaks the
      // test; the program goes on with the first question, values kept.
      {"RefusedAnswersAreAskedAgain",
       "\n\n\nabc\n0.0\n\n\n\n\n\n\n\n",
       {" k  1" + kDefault + " 131 ) : abc", " k  1" + kDefault + " 131 ) : 0.0",
        "k 1 and k 2 different from 0", " k  1" + kDefault + " 0 )"},
       {}},
      {"EndOfInputBeforeAnyAnswerEndsCleanly", "", {"Dec 1" + kDefault + " 91.5 ) : "}, {}},
      {"EndOfInputInsideACycleEndsCleanly",
       "10\n20\n",
       {"Dec 1" + kDefault + " 91.5 ) : 10\n", "Inc 1" + kDefault + " 31.2 ) : 20\n"},
       {}},
  };
}

class AntipodScenario : public ::testing::TestWithParam<qx::test::Scenario> {};

TEST_P(AntipodScenario, ShowsWhatTheUserExpects) { RunScenario(QX_BIN_ANTIPOD, GetParam()); }

INSTANTIATE_TEST_SUITE_P(Cases, AntipodScenario, ::testing::ValuesIn(Cases()),
                         qx::test::ScenarioName);

}  // namespace
}  // namespace antipod
