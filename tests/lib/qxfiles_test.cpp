#include "lib/qxfiles.h"

#include <gtest/gtest.h>

#include <optional>
#include <sstream>

#include "lib/sampleio.h"
#include "tests/support/scenario.h"
#include "tests/support/scripted.h"
#include "platform/streamconsole.h"

namespace qx {
namespace {

using test::Lines;
using test::ReadFile;
using test::Talk;
using test::TempDir;
using test::WriteFile;

// A folder of sample files and a scripted user.
class QxFilesTest : public ::testing::Test {
 protected:
  QxFilesTest() { files.path = dir.path().string() + "/"; }

  void Touch(const std::string& name) { WriteFile(dir / name, "id\r\nline 2\r\nSTEP\r\n"); }

  std::string Scan() {
    return Talk("", [&](Console& c) { ScanDirectory(c, files); });
  }

  // The sample question; how it ended in `choice` (none at the end of input).
  std::string Choose(const std::string& answers, SampleRequest request = SampleRequest::kAsk) {
    choice.reset();
    return Talk(answers, [&](Console& c) { choice = ChooseSample(c, files, table, request); });
  }

  TempDir dir;
  FileChoice files;
  StepTable table;
  std::optional<SampleChoice> choice;
};

TEST_F(QxFilesTest, ScanMatchesTheSuffixInAnyCaseAndSorts) {
  for (const char* name : {"b12.qxd", "A7.QXD", "Ab3.Qxd", "notes.txt", "C1.QXD.bak", "NOEXT"})
    Touch(name);
  std::filesystem::create_directory(dir / "DIR.QXD");
  EXPECT_EQ(Scan(), " 3 *.QXD files found\n\n");
  EXPECT_EQ(files.names, (std::vector<std::string>{"A7", "AB3", "B12"}));
  EXPECT_EQ(files.current, 0);

  files.suffix = "";
  Scan();
  EXPECT_EQ(files.names, (std::vector<std::string>{"NOEXT"}));

  files.suffix = "*";
  Scan();
  ASSERT_EQ(files.names.size(), 6u);
  EXPECT_EQ(files.names[0], "A7.QXD      ");

  files.suffix = "SRT";
  EXPECT_EQ(Scan(), "No *.SRT files in this directory\n\n");
}

TEST_F(QxFilesTest, MoreThan500FilesIsSubscriptOutOfRange) {
  for (int i = 0; i <= 500; ++i) Touch("S" + std::to_string(i) + ".QXD");
  EXPECT_EQ(test::ErrorNumberOf([&] { Scan(); }), err::kSubscriptOutOfRange);
  EXPECT_EQ(files.names.size(), FileChoice::kCapacity);
}

TEST_F(QxFilesTest, FilesAreFoundWhateverTheirCase) {
  for (const char* name : {"lower.qxd", "UPPER.QXD", "Mixed.Qxd"}) Touch(name);
  for (const char* sample : {"LOWER", "UPPER", "MIXED"}) {
    EXPECT_TRUE(std::filesystem::exists(SampleFile(files, sample))) << sample;
    EXPECT_TRUE(OpenSampleFile(files, sample).is_open()) << sample;
  }
  EXPECT_EQ(SampleFile(files, "NEW").filename(), "NEW.QXD");
}

TEST(FolderAnswerTest, TypedFoldersTakeTheSlashForm) {
  const std::pair<const char*, const char*> cases[] = {
      {"DATA", "DATA/"}, {"", "./"}, {"\\", "/"}, {"/", "/"}, {"\\DATA\\1993", "/DATA/1993/"},
      {"data/", "data/"}};
  for (const auto& [typed, kept] : cases) EXPECT_EQ(FolderAnswer(typed), kept) << typed;
}

TEST_F(QxFilesTest, ProtocolMenuAndSuffixRules) {
  files.protocol = 1;
  const std::string out = Talk("7\n1\n*.QXD\nqxdx\nqxd\n", [&](Console& c) { ChooseProtocol(c, files); });
  EXPECT_EQ(files.suffix, "QXD");
  const std::vector<std::string> lines = Lines(out);
  const std::vector<std::string> menu = {
      "",
      "      Data Protocol",
      "1: Tavel (*.QXD): STEP Xc(Am2) Yc(Am2) Zc(Am2) MAG(A/m) Dg Ig Ds Is a95 comment",
      "2: Santa Cruz (*.SRT): Sample, Step, Dc, Ic, Dg, Ig, Ds, Is, J(emu/cc), Q",
      "3: HEADER (a, b, s, d, v) / STEP Xc Yc Zc comment",
      "4: HEADER (a, b, s, d, v) / STEP Dc Ic M comment",
  };
  ASSERT_GE(lines.size(), 19u);
  EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 6), menu);
  EXPECT_EQ(lines[6], "                          option: (default =  1 ) : 7");
  EXPECT_EQ(std::vector<std::string>(lines.begin() + 7, lines.begin() + 13), menu);
  EXPECT_EQ(lines[13], "                          option: (default =  1 ) : 1");  // never the refused 7
  const std::string question = "File name suffix [i.e., *.???, type '*' to see all files]";
  EXPECT_EQ(lines[14], question + " (default: QXD) : *.QXD");
  EXPECT_EQ(lines[15], "");  // the answer filled the 80 columns
  EXPECT_EQ(lines[16], question + " (default: QXD) : qxdx");
  EXPECT_EQ(lines[17], question + " (default: QXD) : qxd");
  EXPECT_EQ(lines[18], "No *.QXD files in this directory");
}

TEST_F(QxFilesTest, SuffixFollowsAChangeOfProtocolOnly) {
  files.protocol = 1;
  files.suffix = "ABC";
  Talk("1\n\n", [&](Console& c) { ChooseProtocol(c, files); });
  EXPECT_EQ(files.suffix, "ABC");
  Talk("2\n\n", [&](Console& c) { ChooseProtocol(c, files); });
  EXPECT_EQ(files.suffix, "SRT");
  Talk("4\n \n", [&](Console& c) { ChooseProtocol(c, files); });
  EXPECT_EQ(files.protocol, 4);
  EXPECT_EQ(files.suffix, "");  // a single blank: no extension
}

TEST_F(QxFilesTest, NegativeProtocolOnlyScans) {
  Touch("X1.QXD");
  files.protocol = -2;
  EXPECT_EQ(Talk("", [&](Console& c) { ChooseProtocol(c, files); }), " 1 *.QXD files found\n\n");
}

TEST_F(QxFilesTest, DirectoryIsNumberedInPrintZones) {
  for (const char* name : {"A1.QXD", "B2.QXD", "C3.QXD", "D4.QXD", "E5.QXD", "F6.QXD", "G7.QXD"})
    Touch(name);
  Scan();
  EXPECT_EQ(Talk("", [&](Console& c) { ShowDirectory(c, files); }),
            "\nD I R E C T O R Y  (*.QXD)\n\n"
            "  1. A1         2. B2         3. C3         4. D4         5. E5         6. F6\n"
            "  7. G7       \n\n");
}

TEST_F(QxFilesTest, EmptyDirectorySaysSo) {
  EXPECT_EQ(Talk("", [&](Console& c) { ShowDirectory(c, files); }),
            "\nD I R E C T O R Y  (*.QXD)\n\nNo files *.QXD in this directory\n\n");
}

TEST_F(QxFilesTest, AllFilesListPausesEverySixtyNames) {
  for (int i = 0; i < 130; ++i) Touch("F" + std::to_string(1000 + i));
  files.suffix = "*";
  Scan();
  const std::string out = Talk("  ", [&](Console& c) { ShowDirectory(c, files); });
  EXPECT_EQ(test::Count(out, "continue?"), 2u);
  EXPECT_NE(out.find(" 60. F1059       \n       continue? (Y/N, default = Y) : Y\n 61. "),
            std::string::npos);
  EXPECT_NE(out.find("130. F1129"), std::string::npos);
  const std::string stopped = Talk("N", [&](Console& c) { ShowDirectory(c, files); });
  EXPECT_EQ(stopped.find(" 61. "), std::string::npos);
}

const std::string kPrompt =
    "Sample Name (*.QXD), or number with '.' [M: menu, D: directory, N: next file]?\n";

TEST_F(QxFilesTest, SampleByNameNumberAndNext) {
  for (const char* name : {"A1.QXD", "B2.QXD", "C3.QXD"}) Touch(name);
  Scan();
  Choose("3.\n");
  EXPECT_EQ(files.sample, "C3");
  EXPECT_EQ(files.current, 3);

  EXPECT_EQ(Choose("0.\n4.\nb2\n"),
            kPrompt + std::string(34, ' ') + " (default: C3) : 0.\nSample number too high\n" +
                kPrompt + std::string(34, ' ') + " (default: C3) : 4.\nSample number too high\n" +
                kPrompt + std::string(34, ' ') + " (default: C3) : b2\n");
  EXPECT_EQ(files.sample, "B2");
  EXPECT_EQ(files.current, 2);

  EXPECT_NE(Choose("n\n").find(" : n\n 3. C3\n"), std::string::npos);
  EXPECT_EQ(files.sample, "C3");
  EXPECT_EQ(choice, SampleChoice::kChosen);

  const std::string out = Choose("N\n");
  EXPECT_NE(out.find(">>>>> NO MORE FILES <<<<<<\n"), std::string::npos);
  EXPECT_EQ(choice, SampleChoice::kMenu);
  EXPECT_EQ(files.sample, "C3");
  EXPECT_EQ(files.current, 3);
}

TEST_F(QxFilesTest, NextRequestMovesOnWithoutAsking) {
  for (const char* name : {"A1.QXD", "B2.QXD"}) Touch(name);
  Scan();
  EXPECT_EQ(Choose("", SampleRequest::kNext), " 1. A1\n");
  EXPECT_EQ(choice, SampleChoice::kChosen);
  Choose("", SampleRequest::kNext);
  EXPECT_EQ(Choose("", SampleRequest::kNext), ">>>>> NO MORE FILES <<<<<<\n");
  EXPECT_EQ(choice, SampleChoice::kMenu);
  EXPECT_EQ(files.sample, "B2");
}

TEST_F(QxFilesTest, WrongNamesAreAskedAgain) {
  Touch("A1.QXD");
  Scan();
  const std::string out = Choose("ABCDEFGHI\nZZ\nD\nM\n");
  EXPECT_NE(out.find("ABCDEFGHI\n>>> Less than 8 characters\n"), std::string::npos);
  EXPECT_NE(out.find(">>> ZZ does not exist.  Error in name.\n"), std::string::npos);
  EXPECT_NE(out.find("D I R E C T O R Y  (*.QXD)"), std::string::npos);
  EXPECT_EQ(choice, SampleChoice::kMenu);
  EXPECT_EQ(files.sample, "");
}

TEST_F(QxFilesTest, EightCharactersAreANameAndLaterFilesAreFound) {
  Scan();
  Touch("abcdefgh.qxd");  // after the scan
  Choose("abcdefgh\n", SampleRequest::kAskOrNew);
  EXPECT_EQ(files.sample, "ABCDEFGH");
  EXPECT_EQ(ReadFile(dir / "abcdefgh.qxd"), "id\r\nline 2\r\nSTEP\r\n");  // not overwritten
}

TEST_F(QxFilesTest, NewSampleIsCreatedAndListed) {
  Touch("A1.QXD");
  Touch("C3.QXD");
  Scan();
  table.header.identification = "old";
  const std::string out = Choose("b2\n\nStudy 1993\n400\n10\n-200\n20\n\n30\n0.5\n12\n\n",
                                 SampleRequest::kAskOrNew);
  EXPECT_NE(out.find(">>> B2 does not exist.  New sample or error in name.\n"
                     "Open new file? (Y/N, default = Y) : \n"
                     "Identification of the study, year and researcher:\n"
                     "[Type '999' to return without opening a new file]\n"
                     " (default: old) : Study 1993\n"
                     "Alpha  [\xc2\xb0] (default =  0 ) : 400\n"
                     "Alpha  [\xc2\xb0] (default =  0 ) : 10\n"),
            std::string::npos)
      << out;
  EXPECT_NE(out.find("Volume [x10-6 m3] (default =  10 ) : 0.5\n"), std::string::npos);
  EXPECT_NE(out.find("Values OK? (Y/N, default = Y) : \n"), std::string::npos);
  EXPECT_EQ(files.sample, "B2");
  EXPECT_EQ(files.names, (std::vector<std::string>{"A1", "B2", "C3"}));
  EXPECT_EQ(files.current, 2);
  EXPECT_EQ(table.count, 0);
  EXPECT_FLOAT_EQ(table.header.alpha, 10);
  EXPECT_FLOAT_EQ(table.header.volume, 12e-6f);
  const std::vector<std::string> lines = Lines(ReadFile(dir / "B2.QXD"));
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], "Study 1993");
  EXPECT_EQ(lines[1].substr(0, 61),
            "B2        a= 10.0   b= 20.0   s=  0.0   d= 30.0   v=12.0E-6m3");
  EXPECT_EQ(lines[2].substr(0, 4), "STEP");
}

TEST_F(QxFilesTest, CancelledNewSampleLeavesEverythingAsItWas) {
  table.header.alpha = 45;
  table.count = 3;
  Choose("B2\ny\nid\n10\n999\nM\n", SampleRequest::kAskOrNew);
  EXPECT_FLOAT_EQ(table.header.alpha, 45);
  EXPECT_EQ(table.count, 3);
  EXPECT_FALSE(std::filesystem::exists(dir / "B2.QXD"));
  EXPECT_EQ(choice, SampleChoice::kMenu);
}

TEST_F(QxFilesTest, ChangeDirectoryAsksDriveFolderAndProtocol) {
  std::filesystem::create_directory(dir / "sub");
  Touch("sub/X1.QXD");
  files.protocol = 1;
  const std::string base = files.path;
  const std::string out =
      Talk("1\nq\n" + base + "sub\n\n*\n\n\n", [&](Console& c) { ChangeDirectory(c, files); });
  EXPECT_EQ(Lines(out)[1], "C H A N G E   D I R E C T O R Y,   C H A N G E   D A T A   F O R M A T");
  // A digit is no drive letter: the question comes again.
  EXPECT_EQ(Lines(out)[2], "Disk Drive [M for menu]? (default: C:) : 1");
  EXPECT_EQ(Lines(out)[3], "Disk Drive [M for menu]? (default: C:) : q");
  EXPECT_EQ(Lines(out)[4], "Path Name  (default: " + base + ") : " + base + "sub");
  EXPECT_EQ(files.drive, "Q:");
  EXPECT_EQ(files.path, base + "sub/");
  EXPECT_EQ(files.suffix, "QXD");  // "*" listed all files, then the protocol menu again
  EXPECT_EQ(files.names, (std::vector<std::string>{"X1"}));
  EXPECT_NE(out.find("D I R E C T O R Y  (*.*)"), std::string::npos);

  FileChoice before = files;
  Talk("m\n", [&](Console& c) { ChangeDirectory(c, files); });
  EXPECT_EQ(files.path, before.path);
}

}  // namespace
}  // namespace qx
