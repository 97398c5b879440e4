// The sample loop and the start-up's name list in the program's own
// process: a disk that fills up, and a clock of our own.
#include "triview/plotsamples.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "lib/runtimeerror.h"
#include "tests/support/diskfull.h"
#include "tests/support/scenario.h"
#include "tests/support/scripted.h"
#include "triview/suscnames.h"

namespace triview {
namespace {

namespace fs = std::filesystem;
using qx::test::ReadFile;
using qx::test::TempDir;
using qx::test::WriteFile;

const fs::path kExamples = fs::path(QX_SOURCE_DIR) / "examples";

struct Folder {
  TempDir dir;
  TriviewState state;
  Folder(std::initializer_list<const char*> samples) {
    for (const char* s : samples) WriteFile(dir / (std::string(s) + ".QXD"), ReadFile(kExamples / "TH01.QXD"));
    state.files.path = dir.path().string() + "/";
    state.files.protocol = 1;
    state.plot_folder = (dir / "PLOT").string() + "/";
  }
  std::string Plot(const std::string& input, const PlotOutput& output) {
    return qx::test::Talk(input, [&](qx::Console& c) {
      qx::ScanDirectory(c, state.files);
      PlotSamples(c, state, output);
    });
  }
};

TEST(PlotSamples, AFullDiskLeavesNoPartOfThePageAndStopsDoAll) {
  Folder f({"A1", "A2"});
  f.state.do_all = true;
  int number = 0;
  std::string detail;
  try {
    f.Plot("", {.write = qx::test::DiskWithRoomFor(1000)});
  } catch (const qx::RunTimeError& e) {
    number = e.number();
    detail = e.detail();
  }
  EXPECT_EQ(number, qx::err::kDiskFull);
  EXPECT_TRUE(detail.starts_with("Not written: ")) << detail;
  EXPECT_TRUE(detail.ends_with("A1.HPG. Pages written: 0   Samples skipped: 0")) << detail;
  EXPECT_TRUE(fs::is_empty(f.dir / "PLOT"));  // neither the page nor its temporary file
}

TEST(PlotSamples, EachPageEndsWithItsDateAtTheCorner) {
  Folder f({"A1"});
  f.state.do_all = true;
  std::tm day{};
  day.tm_year = 95;
  day.tm_mon = 5;
  day.tm_mday = 14;
  day.tm_hour = 12;
  const std::time_t when = std::mktime(&day);
  const std::string out = f.Plot("", {.now = [when] { return when; }});
  EXPECT_TRUE(ReadFile(f.dir / "PLOT" / "A1.HPG").ends_with("lb06-14-1995\x03\r\n"));
  EXPECT_TRUE(out.ends_with("Pages written: 1   Samples skipped: 0\n")) << out;
}

TEST(SusceptibilityNames, TheFolderScannedAsTheSamplesAreAndTheirListKept) {
  Folder f({"S12", "S13"});
  fs::create_directories(f.dir / "QXS");
  WriteFile(f.dir / "QXS" / "s12.qxs", "");
  qx::test::Talk("", [&](qx::Console& c) { qx::ScanDirectory(c, f.state.files); });
  f.state.files.current = 2;
  const std::string folder = (f.dir / "QXS").string() + "/";
  std::vector<std::string> names;
  const std::string out = qx::test::Talk(
      "", [&](qx::Console& c) { names = ScanSusceptibilityNames(c, f.state.files, folder); });
  EXPECT_EQ(out, " 1 *.QXS files found\n\n");
  EXPECT_EQ(names, std::vector<std::string>{"S12"});
  EXPECT_TRUE(HasSusceptibility(names, "S12"));
  EXPECT_FALSE(HasSusceptibility(names, "S13"));
  EXPECT_FALSE(HasSusceptibility(names, "s12"));
  EXPECT_EQ(f.state.files.names, (std::vector<std::string>{"S12", "S13"}));
  EXPECT_EQ(f.state.files.current, 2);
}

}  // namespace
}  // namespace triview
