#include "tests/support/golden.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <sstream>
#include <string_view>

#include "tests/support/scenario.h"

namespace qx::test {
namespace {

bool Regenerating() {
  const char* v = std::getenv("QX_REGENERATE_GOLDEN");
  return v != nullptr && std::string_view(v) == "1";
}

// Where the bytes of a failed comparison are left to look at: beside the
// test, never in the sources.
std::filesystem::path LeaveProduced(const std::filesystem::path& golden,
                                    const std::string& produced) {
  const auto folder = std::filesystem::current_path() / "golden-produced";
  std::filesystem::create_directories(folder);
  const auto file = folder / golden.filename();
  WriteFile(file, produced);
  return file;
}

std::size_t FirstDifference(const std::string& a, const std::string& b) {
  return static_cast<std::size_t>(std::mismatch(a.begin(), a.end(), b.begin(), b.end()).first -
                                  a.begin());
}

}  // namespace

std::filesystem::path GoldenFile(const std::string& name) {
  return std::filesystem::path(QX_SOURCE_DIR) / "tests" / "golden" / name;
}

void ExpectGolden(const std::filesystem::path& golden, const std::string& produced) {
  const bool exists = std::filesystem::exists(golden);
  const std::string committed = exists ? ReadFile(golden) : "";
  const bool same = exists && committed == produced;
  if (Regenerating()) {
    if (!same) WriteFile(golden, produced);
    EXPECT_TRUE(ReadFile(golden) == produced) << "cannot write " << golden.string();
    std::cout << (same ? "unchanged: " : "written: ") << golden.string() << "\n";
    return;
  }
  if (same) return;
  std::ostringstream why;
  if (exists)
    why << golden.string() << " differs from what the test produced: " << produced.size()
        << " bytes against " << committed.size() << ", the first difference at byte "
        << FirstDifference(produced, committed);
  else
    why << "there is no golden file " << golden.string();
  ADD_FAILURE() << why.str() << " (the bytes produced are in "
                << LeaveProduced(golden, produced).string()
                << ").\nAfter a deliberate change, `make golden` writes the golden files anew.";
}

}  // namespace qx::test
