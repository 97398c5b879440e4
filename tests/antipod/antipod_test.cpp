#include <gtest/gtest.h>

#include <string>

#include "antipod/reversal.h"
#include "tests/support/scenario.h"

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

TEST(AntipodProgram, DefaultsPrintBothLinesAndAbove360Ends) {
  const auto r = qx::test::Run(QX_BIN_ANTIPOD, kDefaults + "361\n");
  EXPECT_EQ(r.status, 0);
  EXPECT_NE(r.out.find("Dec 1 (d\xC3\xA9" "faut =  91.5 ) : "), std::string::npos);
  EXPECT_NE(r.out.find("angular separation (gamma) =  25.5"), std::string::npos);
  EXPECT_NE(r.out.find("Separation critique \xC3\xA0 95% (gamma c) =  5.69"),
            std::string::npos);
  // 361 ends at once: the second cycle asks nothing after it.
  EXPECT_EQ(r.out.find("Inc 1", r.out.find("361")), std::string::npos);
}

TEST(AntipodProgram, Exactly360IsADeclinationAndValuesAreKept) {
  const auto r = qx::test::Run(QX_BIN_ANTIPOD, "360\n" + std::string(7, '\n') + "361\n");
  EXPECT_NE(r.out.find("Inc 1 (d\xC3\xA9" "faut =  31.2 ) : "), std::string::npos);
  // The next cycle offers 360 as its default.
  EXPECT_NE(r.out.find("Dec 1 (d\xC3\xA9" "faut =  360 ) : 361"), std::string::npos);
}

TEST(AntipodProgram, RefusedAnswersAreAskedAgain) {
  // abc is refused; 0.0 is an honest zero, and k = 0 then breaks the test.
  const auto r = qx::test::Run(QX_BIN_ANTIPOD, "\n\n\nabc\n0.0\n\n\n\n\n\n\n\n");
  EXPECT_EQ(r.status, 0);
  const auto first = r.out.find(" k  1 (d\xC3\xA9" "faut =  131 ) : abc");
  ASSERT_NE(first, std::string::npos);
  EXPECT_NE(r.out.find(" k  1 (d\xC3\xA9" "faut =  131 ) : 0.0", first), std::string::npos);
  EXPECT_NE(r.out.find("k 1 and k 2 different from 0"), std::string::npos);
  // and the program goes on with the first question, values kept.
  EXPECT_NE(r.out.find(" k  1 (d\xC3\xA9" "faut =  0 )"), std::string::npos);
}

TEST(AntipodProgram, EndOfInputEndsCleanly) {
  EXPECT_EQ(qx::test::Run(QX_BIN_ANTIPOD, "").status, 0);
  EXPECT_EQ(qx::test::Run(QX_BIN_ANTIPOD, "10\n20\n").status, 0);
}

}  // namespace
}  // namespace antipod
