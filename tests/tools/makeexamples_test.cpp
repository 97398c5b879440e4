#include <gtest/gtest.h>

#include <filesystem>

#include "tests/support/scenario.h"

namespace {

namespace fs = std::filesystem;

// The committed examples are what the tool writes: a change to one without
// the other shows here.
TEST(MakeExamples, WritesTheCommittedExamples) {
  qx::test::TempDir dir;
  qx::test::RunOptions options;
  options.args = {dir.path().string()};
  const auto r = qx::test::Run(QX_BIN_MAKEEXAMPLES, "", options);
  ASSERT_EQ(r.status, 0) << r.err;
  const fs::path examples = fs::path(QX_SOURCE_DIR) / "examples";
  int files = 0;
  for (const auto& entry : fs::recursive_directory_iterator(dir.path())) {
    if (entry.is_directory()) continue;
    const fs::path name = fs::relative(entry.path(), dir.path());
    EXPECT_EQ(qx::test::ReadFile(entry.path()), qx::test::ReadFile(examples / name)) << name;
    ++files;
  }
  EXPECT_GT(files, 0);
}

}  // namespace
