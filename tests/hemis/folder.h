// hemis run as a user would, in a folder of its own with the data files a
// case puts there.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/scenario.h"

namespace hemis::test {

struct Folder {
  qx::test::TempDir dir;

  void Put(const std::string& name, const std::string& text) const {
    qx::test::WriteFile(dir / name, text);
  }
  std::string Get(const std::string& name) const { return qx::test::ReadFile(dir / name); }
  bool Holds(const std::string& name) const { return std::filesystem::exists(dir / name); }

  // The program with `args` (by default protocol 0 from the command line,
  // which skips the protocol menu) and the user's answers.
  qx::test::RunResult Run(const std::string& input,
                          std::vector<std::string> args = {"/D:0"}) const {
    return qx::test::Run(QX_BIN_HEMIS, input, {.args = std::move(args), .cwd = dir.path()});
  }
};

}  // namespace hemis::test
