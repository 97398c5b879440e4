// The page loop in the program's own process: disks that refuse a page,
// and page numbers beyond the 8 characters of a name.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>

#include "tests/support/diskfull.h"
#include "tests/support/scenario.h"
#include "tests/support/scenariotable.h"
#include "tests/support/scripted.h"
#include "tetrad/questions.h"
#include "tetrad/shell.h"

namespace tetrad {
namespace {

namespace fs = std::filesystem;
using qx::test::Count;
using qx::test::ReadFile;
using qx::test::TempDir;
using qx::test::WriteFile;

const fs::path kExamples = fs::path(QX_SOURCE_DIR) / "examples";
const std::string kStopped = ">>> Two pages in a row could not be written: do-all stopped.";

struct Folder {
  TempDir dir;
  TetradState state;
  explicit Folder(int samples) {
    for (int i = 1; i <= samples; ++i)
      WriteFile(dir / ("S" + std::to_string(i) + ".QXD"), ReadFile(kExamples / "TH01.QXD"));
    state.files.path = dir.path().string() + "/";
    state.files.protocol = 1;
    state.plot_folder = (dir / "PLOT").string() + "/";
    state.do_all = true;
  }
  std::string Run(const std::string& input, const qx::PlotOutput& output) {
    return qx::test::Talk(input, [&](qx::Console& c) {
      qx::ScanDirectory(c, state.files);
      PageLoop(c, state, output);
    });
  }
};

TEST(PageLoop, AFullDiskTwiceInARowStopsDoAllAndLeavesNoPartOfAPage) {
  Folder f(9);
  const std::string out = f.Run("Y\n", {.write = qx::test::DiskWithRoomFor(1000)});
  EXPECT_EQ(Count(out, ">>>>>>   E R R O R    61    <<<<<<"), 2u) << out;
  qx::test::ExpectInOrder(out, {"Not written: ", "page1.HPG.", " 8. S8\n", "page2.HPG.", kStopped,
                                "Quit? (Y/N, default = N) : Y\n"});
  EXPECT_TRUE(fs::is_empty(f.dir / "PLOT"));  // neither a page nor its temporary file
}

TEST(PageLoop, OneFailedPageAloneLetsDoAllGoOn) {
  Folder f(9);
  int writes = 0;
  const qx::PlotOutput once = {.write = [&](std::FILE* file, std::string_view bytes) -> std::size_t {
    if (++writes == 1) {
      errno = ENOSPC;
      return 0;
    }
    return qx::SystemWrite(file, bytes);
  }};
  const std::string out = f.Run("Y\n", once);
  EXPECT_EQ(Count(out, ">>>>>>   E R R O R    61    <<<<<<"), 1u) << out;
  EXPECT_FALSE(qx::test::Has(out, kStopped));
  EXPECT_FALSE(fs::exists(f.dir / "PLOT" / "page1.HPG"));
  EXPECT_TRUE(fs::exists(f.dir / "PLOT" / "page2.HPG"));
  EXPECT_TRUE(fs::exists(f.dir / "PLOT" / "page3.HPG"));  // S9 and the end of the list
}

TEST(PageName, DoAllAsksForANameOnlyWhenTheNumberNoLongerFits) {
  std::string name;
  const std::string out = qx::test::Talk("\nP10000\n", [&](qx::Console& c) {
    EXPECT_EQ(PageName(c, 9999, true), "page9999");
    name = PageName(c, 10000, true);
  });
  EXPECT_EQ(out,
            "File name .HPG (default: page10000) : \nLess than 8 characters\n"
            "File name .HPG (default: page10000) : P10000\n");
  EXPECT_EQ(name, "P10000");
}

}  // namespace
}  // namespace tetrad
