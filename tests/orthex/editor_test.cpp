// orthex's E command: the sample editor on the sample read, run as a user
// would, and the file it leaves.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/orthex/startup.h"
#include "tests/support/scenario.h"
#include "tests/support/scenariotable.h"

namespace {

namespace fs = std::filesystem;
using orthex::test::kStart;
using qx::test::Count;
using qx::test::Has;
using qx::test::Lines;
using qx::test::OutputIn;
using qx::test::ReadFile;
using qx::test::TempDir;
using qx::test::WriteFile;

std::vector<std::string> FilesIn(const TempDir& dir) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir.path()))
    names.push_back(entry.path().filename().string());
  return names;
}

// The example sample in a folder of its own, under a lower-case name.
class OrthexEditor : public ::testing::Test {
 protected:
  OrthexEditor() {
    fs::copy_file(fs::path(QX_SOURCE_DIR) / "examples" / "TH01.QXD", dir / "th01.qxd");
    before = ReadFile(dir / "th01.qxd");
  }

  std::string Run(const std::string& input) { return OutputIn(dir, QX_BIN_ORTHEX, input); }

  TempDir dir;
  std::string before;
};

TEST_F(OrthexEditor, WithoutAChangeItReturnsWithoutAskingToSave) {
  const std::string out = Run(kStart + "Rth01\nEN0\n0\n");
  EXPECT_TRUE(Has(out, "E D I T    S A M P L E\n"
                       "----------------------------------------------------------\n"
                       " 1. TH01    QX examples, Tavel 1993, synthetic data\n"
                       " α=123.5   ß= 62.0   s= 40.0   d= 25.0   v=10.8E-6m3\n"))
      << out;
  EXPECT_TRUE(Has(out, "Modify which line [0 for the next screen] (default =  0 ) : 0\n"));
  EXPECT_TRUE(Has(out, "Modify which line [0 to finish] (default =  0 ) : 0\n\n"
                       "[Output File (.DIR)"));
  EXPECT_TRUE(Has(out, "Option (default: Z) : "));  // after E as after R
  EXPECT_FALSE(Has(out, "Save"));
  EXPECT_EQ(ReadFile(dir / "th01.qxd"), before);
}

TEST_F(OrthexEditor, AVolumeChangeIsSavedOverTheFileRead) {
  const std::string out = Run(kStart + "Rth01\nEYV11\nF0\n0\nYY" "Rth01\n");
  EXPECT_EQ(FilesIn(dir), std::vector<std::string>{"th01.qxd"});  // no TH01.qxd beside it
  const std::vector<std::string> lines = Lines(ReadFile(dir / "th01.qxd"));
  ASSERT_EQ(lines.size(), 17u);
  EXPECT_EQ(lines[1], "TH01      a=123.5   b= 62.0   s= 40.0   d= 25.0   v=11.0E-6m3  06-18-1993 10:00");
  EXPECT_EQ(lines[2].substr(0, 5), " PAL ");
  // Every MAG follows the volume: read again, no step disagrees.
  EXPECT_EQ(Count(out, "R E A D   I N   F I L E"), 2u);
  EXPECT_FALSE(Has(out, "Warning"));
  EXPECT_FALSE(Has(out, "E R R O R"));
}

TEST_F(OrthexEditor, DecliningTheConfirmationLeavesTheFile) {
  const std::string out = Run(kStart + "Rth01\nEYV11\nF0\n0\nYN");
  EXPECT_TRUE(Has(out, "ATTENTION: The old .QXD file will be lost.\n"
                       "Confirm by entering 'Y' again (Y/N, default = N) : N\n"));
  EXPECT_EQ(ReadFile(dir / "th01.qxd"), before);
}

TEST(OrthexEditorHeaderFile, ATinyVolumeKeepsItsValueInTheQxdFile) {
  TempDir dir;
  WriteFile(dir / "TINY.DAT", "0 0 0 0 3e-8 tiny specimen\r\nT100 1e-9 2e-9 3e-9\r\n");
  // Protocol 3, then E with a new identification, saved; then protocol 1
  // reads the .QXD written beside the .DAT.
  const std::string out =
      OutputIn(dir, QX_BIN_ORTHEX, "E3\n\n\nRTINY\nEYIsmall one\nF0\nYY" "D\n\n1\n\nRTINY\n");
  const std::vector<std::string> lines = Lines(ReadFile(dir / "TINY.QXD"));
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0], "small one");
  EXPECT_EQ(lines[1].substr(0, 61),
            "TINY      a=  0.0   b=  0.0   s=  0.0   d=  0.0   v=3.00E-8m3");
  EXPECT_EQ(ReadFile(dir / "TINY.DAT"), "0 0 0 0 3e-8 tiny specimen\r\nT100 1e-9 2e-9 3e-9\r\n");
  EXPECT_EQ(Count(out, "R E A D   I N   F I L E"), 2u);
  EXPECT_FALSE(Has(out, "Warning"));  // the volume read back is the one written
}

}  // namespace
