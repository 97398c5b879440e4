// Debian's hp2xx, a reader of HP-GL that knows nothing of these programs,
// reads a page that calls every routine and renders it.
#include <gtest/gtest.h>

#include <sstream>

#include "hpgl/hpgl.h"
#include "tests/hpgl/everyroutine.h"
#include "tests/support/hp2xx.h"
#include "tests/support/scenario.h"

namespace qx::hpgl {
namespace {

using qx::test::TempDir;
using qx::test::WriteFile;

TEST(Hp2xxTest, ReadsEveryCommandOfAPageOfEveryRoutine) {
  TempDir dir;
  PlotState state;
  std::ostringstream file;
  Plotter plot(state, file);
  test::DrawEveryRoutine(plot);
  WriteFile(dir / "EVERY.HPG", file.str());
  qx::test::ExpectReadByHp2xx(dir / "EVERY.HPG", dir / "every.png");
}

}  // namespace
}  // namespace qx::hpgl
