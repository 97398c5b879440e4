#include "tests/support/scenariotable.h"

namespace qx::test {

void PrintTo(const Scenario& c, std::ostream* os) { *os << c.name; }

std::string ScenarioName(const ::testing::TestParamInfo<Scenario>& info) {
  return info.param.name;
}

RunResult RunScenario(const std::string& program, const Scenario& c) {
  const RunResult r = RunInFreshFolder(program, c.input, {.args = c.args});
  EXPECT_EQ(r.status, 0) << r.err;
  ExpectInOrder(r.out, c.shown);
  for (const std::string& piece : c.absent) EXPECT_FALSE(Has(r.out, piece)) << piece;
  if (c.ends && !c.shown.empty()) {
    const std::string& last = c.shown.back();
    EXPECT_TRUE(r.out.ends_with(last)) << "the output goes on after:\n"
                                       << last << "\n--- output ---\n"
                                       << r.out;
  }
  return r;
}

std::string OutputIn(const TempDir& dir, const std::string& program, const std::string& input) {
  const RunResult r = Run(program, input, {.cwd = dir.path()});
  EXPECT_EQ(r.status, 0) << r.err;
  return r.out;
}

void ExpectInOrder(const std::string& out, const std::vector<std::string>& pieces) {
  std::size_t from = 0;
  for (const std::string& piece : pieces) {
    const std::size_t at = out.find(piece, from);
    if (at == std::string::npos) {
      ADD_FAILURE() << "missing after offset " << from << ":\n"
                    << piece << "\n--- output ---\n"
                    << out;
      return;
    }
    from = at + piece.size();
  }
}

}  // namespace qx::test
