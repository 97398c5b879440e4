// Scenario tests as a table: each case is a script of the user's answers,
// the pieces of the program's output that must show, in order, and the
// pieces that must not show at all. Each program's scenario test runs its
// cases through RunScenario:
//
//   class ReckonScenario : public ::testing::TestWithParam<qx::test::Scenario> {};
//   TEST_P(ReckonScenario, ShowsWhatTheUserExpects) { RunScenario(QX_BIN_RECKON, GetParam()); }
//   INSTANTIATE_TEST_SUITE_P(Cases, ReckonScenario, ::testing::ValuesIn(Cases()),
//                            qx::test::ScenarioName);
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "tests/support/scenario.h"

namespace qx::test {

struct Scenario {
  const char* name;                  // a part of the test's name
  std::string input;                 // the user's answers and keys
  std::vector<std::string> shown;    // in this order, each a piece of the output
  std::vector<std::string> absent;   // nowhere in the output
  std::vector<std::string> args{};   // the command line
  bool ends = false;                 // the output ends with the last shown piece
};

// Failures name the case instead of dumping its bytes.
void PrintTo(const Scenario& c, std::ostream* os);
std::string ScenarioName(const ::testing::TestParamInfo<Scenario>& info);

// Runs `program` on the case in a fresh folder and expects it to end with
// status 0 and to show what the case says; the run, for further checks.
RunResult RunScenario(const std::string& program, const Scenario& c);

// Runs `program` in `dir` on `input`, expects it to end with status 0, and
// returns what it printed.
std::string OutputIn(const TempDir& dir, const std::string& program, const std::string& input);

// Each piece in `out`, one after the other.
void ExpectInOrder(const std::string& out, const std::vector<std::string>& pieces);

}  // namespace qx::test
