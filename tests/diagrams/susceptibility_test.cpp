#include "diagrams/susceptibility.h"

#include <gtest/gtest.h>

#include "lib/runtimeerror.h"
#include "tests/support/scenario.h"
#include "tests/support/scripted.h"

namespace qx::diagrams {
namespace {

using qx::test::ErrorNumberOf;
using qx::test::TempDir;
using qx::test::WriteFile;

TEST(ReadSusceptibility, StepsAfterTheTwoHeaderLinesInFileOrder) {
  TempDir dir;
  WriteFile(dir / "S12.QXS",
            "Susceptibility of S12\r\nstep  k  error\r\n"
            "NRM   120.5  0.3 first\r\nS12T200 118 0.2\r\n\r\nT100 -4\r\nM080\r\n");
  const auto steps = ReadSusceptibility(SusceptibilityFile(dir.path(), "S12"));
  const struct {
    float treatment, k;
  } expected[] = {
      {0, 120.5f},  // NRM
      {200, 118},   // the word's last four characters: T200
      {0, 0},       // an empty line is a step of 0 at 0
      {100, -4},
      {80, 0},      // no number: 0
  };
  ASSERT_EQ(steps.size(), std::size(expected));
  for (std::size_t i = 0; i < steps.size(); ++i) {
    EXPECT_FLOAT_EQ(steps[i].treatment, expected[i].treatment) << i;
    EXPECT_FLOAT_EQ(steps[i].susceptibility, expected[i].k) << i;
  }
}

TEST(ReadSusceptibility, FilesFoundWhateverTheCaseAndFailuresByTheirNumbers) {
  TempDir dir;
  WriteFile(dir / "s13.qxs", "head\nhead\n");
  EXPECT_TRUE(ReadSusceptibility(SusceptibilityFile(dir.path(), "S13")).empty());
  WriteFile(dir / "ONE.QXS", "only one line\n");
  EXPECT_EQ(ErrorNumberOf([&] { ReadSusceptibility(SusceptibilityFile(dir.path(), "ONE")); }),
            err::kInputPastEnd);
  EXPECT_EQ(ErrorNumberOf([&] { ReadSusceptibility(SusceptibilityFile(dir.path(), "GONE")); }),
            err::kFileNotFound);
  std::string many = "h\nh\n";
  for (int i = 0; i < 502; ++i) many += "T100 5\n";
  WriteFile(dir / "MANY.QXS", many);
  EXPECT_EQ(ErrorNumberOf([&] { ReadSusceptibility(SusceptibilityFile(dir.path(), "MANY")); }),
            err::kSubscriptOutOfRange);
}

}  // namespace
}  // namespace qx::diagrams
