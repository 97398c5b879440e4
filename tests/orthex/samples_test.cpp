// orthex choosing and reading samples: the protocol menu, the directory, the
// sample question and the R command, run as a user would.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "lib/qxutils.h"
#include "tests/orthex/startup.h"
#include "tests/support/scenario.h"

namespace {

namespace fs = std::filesystem;
using orthex::test::kStart;
using qx::test::Count;
using qx::test::Has;
using qx::test::TempDir;
using qx::test::WriteFile;

// Runs the real program with dir as its working folder and returns what it printed. The scripts
// may simply stop: the end of the input must also end the program with status 0.
std::string RunIn(const TempDir& dir, const std::string& input) {
  const auto r = qx::test::Run(QX_BIN_ORTHEX, input, {.cwd = dir.path()});
  EXPECT_EQ(r.status, 0) << r.err;
  return r.out;
}

const std::string kHeadings =
    "STEP  Xc (Am2)  Yc (Am2)  Zc (Am2)  MAG(A/m)   Dg    Ig    Ds    Is   a95 \r\n";

// A sample with header angles of 0, where core, geographic and stratigraphic
// directions are the same.
std::string FlatSample(const std::string& name, const std::string& steps) {
  char line2[80];
  // A name of up to 8 characters makes a line of 63, so it fits the buffer; snprintf would cut a
  // longer one.
  std::snprintf(line2, sizeof line2, "%-8s  a=  0.0   b=  0.0   s=  0.0   d=  0.0   v=10.0E-6m3\r\n",
                name.c_str());
  return "test\r\n" + std::string(line2) + kHeadings + steps;
}

// A step that agrees with itself: 9.99E-06 Am2 in the header's volume of 10E-6 m3 is 0.999 A/m,
// and a moment along x has declination and inclination 0. It therefore reads without a warning.
const std::string kNrm =
    "NRM   9.99E-06  0.00E+00  0.00E+00  9.99E-01   0.0   0.0   0.0   0.0  0.0 \r\n";

// The files share one content and the header name X, so tests using them depend on the file names
// alone.
void Samples(const TempDir& dir, std::initializer_list<const char*> files) {
  for (const char* f : files) WriteFile(dir / f, FlatSample("X", kNrm));
}

const std::string kSampleQuestion =
    "Sample Name (*.QXD), or number with '.' [M: menu, D: directory, N: next file]?";

TEST(OrthexSamples, ProtocolMenuAndSuffixRulesAtStartUp) {
  TempDir dir;
  Samples(dir, {"A1.QXD", "b2.qxd", "C3.Qxd", "NOEXT", "OTHER.TXT"});
  // The screen type takes the single key E, so the Enter after it answers the protocol menu. *.QXD
  // is then refused as a suffix and the question repeated, and qxd matches files in any mix of
  // cases.
  const std::string out = RunIn(dir, "E\n*.QXD\nqxd\n");
  EXPECT_TRUE(Has(out, "      Data Protocol\n"
                       "1: Tavel (*.QXD): STEP Xc(Am2) Yc(Am2) Zc(Am2) MAG(A/m) Dg Ig Ds Is a95 comment\n"));
  EXPECT_TRUE(Has(out, "                          option: (default =  1 ) : \n"));
  EXPECT_EQ(Count(out, "File name suffix [i.e., *.???, type '*' to see all files]"), 2u);
  EXPECT_TRUE(Has(out, "(default: QXD) : qxd\n 3 *.QXD files found\n\n"
                       "Output file name [.DIR] (default: ORTHEX) : "));

  const std::string blank = RunIn(dir, "E\n \n");
  EXPECT_TRUE(Has(blank, " 1 *. files found\n"));  // a single blank: no extension
}

TEST(OrthexSamples, StarListsAllFilesThenTheMenuAgain) {
  TempDir dir;
  Samples(dir, {"A1.QXD", "NOTES.TXT"});
  // The star lists the files and returns to the menu, where the two Enters take protocol 1 and
  // suffix QXD. Each entry fills 28 columns, two zones of 14: 5 for the number, 6 for A1.QXD and
  // 17 blanks.
  const std::string out = RunIn(dir, "E\n*\n\n\n");
  // Names of 12 columns take two print zones each.
  EXPECT_TRUE(Has(out, " 2 *.* files found\n\n\nD I R E C T O R Y  (*.*)\n\n"
                       "  1. A1.QXD" + std::string(17, ' ') + "  2. NOTES.TXT" + std::string(14, ' ') +
                       "\n"));
  EXPECT_EQ(Count(out, "      Data Protocol"), 2u);
  EXPECT_TRUE(Has(out, " 1 *.QXD files found\n"));
}

TEST(OrthexSamples, ChoosingByNameNumberAndNext) {
  TempDir dir;
  Samples(dir, {"A1.QXD", "B2.QXD", "C3.QXD"});
  const std::string out =
      RunIn(dir, kStart + "R0.\nabcdefghi\nD\n3.\nR2.\nRN\nRN\n");
  EXPECT_TRUE(Has(out, " 3 *.QXD files found\n"));
  EXPECT_TRUE(Has(out, " : 0.\nSample number too high\n" + kSampleQuestion));
  EXPECT_TRUE(Has(out, " : abcdefghi\n>>> Less than 8 characters\n" + kSampleQuestion));
  EXPECT_TRUE(Has(out, "D I R E C T O R Y  (*.QXD)\n\n  1. A1         2. B2         3. C3       \n\n" + kSampleQuestion));
  EXPECT_TRUE(Has(out, "(default: C3) : N\n>>>>> NO MORE FILES <<<<<<\n"));
  EXPECT_TRUE(Has(out, "(default: B2) : N\n 3. C3\n"));
  // The first R is not counted, since the option line offered R until a sample had been read.
  EXPECT_EQ(Count(out, "Option (default: Z) : R"), 3u);  // each read offers Z next
}

TEST(OrthexSamples, FilesInAnyCaseAreFound) {
  TempDir dir;
  WriteFile(dir / "lower.qxd", FlatSample("LOWER", kNrm));
  WriteFile(dir / "UPPER.QXD", FlatSample("UPPER", kNrm));
  WriteFile(dir / "Mixed.Qxd", FlatSample("MIXED", kNrm));
  const std::string out = RunIn(dir, kStart + "Rlower\nRUPPER\nRmixed\n");
  EXPECT_TRUE(Has(out, " 3 *.QXD files found\n"));
  EXPECT_EQ(Count(out, "does not exist"), 0u);
  EXPECT_EQ(Count(out, "E R R O R"), 0u);
  // One line offering Z follows each successful read, so three of them mean that all three files
  // were read.
  EXPECT_EQ(Count(out, "Option (default: Z)"), 3u);
}

TEST(OrthexSamples, InconsistentStepsAreWarnedWithTheirDeltas) {
  TempDir dir;
  WriteFile(dir / "CHK1.QXD",
            FlatSample("CHK1",
                       kNrm +
                           "T100  9.99E-06 -1.75E-08  0.00E+00  1.00E+00   0.1   0.0 359.8   0.0  0.0 \r\n"
                           "T200  1.00E-05  0.00E+00  0.00E+00  1.03E+00   0.0   0.0   0.0   0.0  0.0 \r\n"
                           "T300  2.00E-05  0.00E+00  0.00E+00  2.03E+00   0.0   0.0   0.0   0.0  0.0 \r\n"));
  // T100 has a moment declination of 359.9 against a stored Dg of 0.1, and the plain difference
  // 359.8 is reported. Its Ds of 359.8 differs by 0.1. T200 has 1.00 A/m by its moment against
  // 1.03 stored, which is 3.0 %; T300, with 2.00 against 2.03, stays silent.
  const std::string out = RunIn(dir, kStart + "Rchk1\n");
  EXPECT_TRUE(Has(out, " : chk1\n"
                       ">>> Warning: Step  2, T100, has incompatible Cartesian and Polar data.\n"
                       "        Delta Dg =359.8, Ig =  0.0, Ds =  0.1, Is =  0.0, M =  0.1%\n"
                       ">>> Warning: Step  3, T200, has incompatible Cartesian and Polar data.\n"
                       "        Delta Dg =  0.0, Ig =  0.0, Ds =  0.0, Is =  0.0, M =  3.0%\n\n"))
      << out;
  EXPECT_EQ(Count(out, "Warning"), 2u);  // 1.5 % is within the tolerance
}

TEST(OrthexSamples, EmptySampleIsReportedAndAskedAgain) {
  TempDir dir;
  WriteFile(dir / "EMPTY.QXD", FlatSample("EMPTY", ""));
  Samples(dir, {"FULL.QXD"});
  // The name FULL answers the question repeated within the same R command. The empty sample's name
  // has already become the default by then.
  const std::string out = RunIn(dir, kStart + "REMPTY\nFULL\n");
  EXPECT_TRUE(Has(out, " : EMPTY\n>>> EMPTY is empty. \nR E A D   I N   F I L E\n\n" + kSampleQuestion));
  EXPECT_TRUE(Has(out, "(default: EMPTY) : FULL\n"));
}

TEST(OrthexSamples, BadFilesEndInTheirClassicMessages) {
  TempDir dir;
  WriteFile(dir / "CUT.QXD", "test\r\nCUT       a=  0.0\r\n");
  std::string steps;
  // 601 steps are more than the step table takes, which gives error 9. CUT stops after its second
  // line, so reading runs out of input and gives error 62.
  for (int i = 0; i < 601; ++i) steps += kNrm;
  WriteFile(dir / "LONG.QXD", FlatSample("LONG", steps));
  const std::string out = RunIn(dir, kStart + "RCUT\nRLONG\n");
  EXPECT_TRUE(Has(out, ">>>>>>   E R R O R    62    <<<<<<\n"
                       "Input past end of file (possibly wrong format read)\n\n"));
  EXPECT_TRUE(Has(out, ">>>>>>   E R R O R    9    <<<<<<\nSubscript out of range\n\n"));
  // An error ends the read but not the program: the option line appears once after start-up and
  // once after each failed read.
  EXPECT_EQ(Count(out, "[Output File (.DIR)"), 3u);  // the option line after each
}

// A Santa Cruz step of a sample taken with alpha 30 and beta 60, flat bedding.
std::string SrtLine(const char* sample, const char* step, float dc, float ic) {
  // The in situ direction is computed from the core direction, so the orientation can be worked
  // back from the two. Flat bedding leaves it unchanged, which is why it is written twice, as
  // geographic and as stratigraphic.
  const qx::Direction g = qx::ToPolar(qx::CoreToGeographic(qx::ToCartesian(dc, ic, 1), 30, 60));
  char line[120];
  std::snprintf(line, sizeof line,
                "  %-8.8s %-4.4s  %5.1f %5.1f %5.1f %5.1f %5.1f %5.1f %9.3E %4.1f\r\n", sample, step,
                dc, ic, g.dec, g.inc, g.dec, g.inc, 1e-3, 0.0);
  return line;
}

TEST(OrthexSamples, SantaCruzSamplesAndTheirCoreOrientation) {
  TempDir dir;
  std::string text = "Santa Cruz\r\n2\r\nstrike   0.0 dip    0.0\r\n4\r\nSite 1\r\n6\r\n7\r\n8\r\n9\r\n10\r\n";
  text += SrtLine("A", "NRM", 10, 20);
  text += SrtLine("A", "T100", 80, -35);
  text += SrtLine("B", "NRM", 200, 45);
  // This line of A comes after B, so it is listed as a third sample: the list follows runs of
  // lines, not distinct names.
  text += SrtLine("A", "T200", 300, 5);
  WriteFile(dir / "site1.srt", text);
  // Sample 3 holds a single step, yet that is enough to recover the orientation: alpha 30 gives Y
  // = 120 and beta 60 gives Z = 30. The last two Enters accept these defaults.
  const std::string out = RunIn(dir, kStart + "D\n\n2\n\nR1.\n3\n\n\n");
  EXPECT_TRUE(Has(out, "\nChoose which sample:\n 1 :  A       \n 2 :  B       \n 3 :  A       \n"
                       "Sample # (default =  1 ) : 3\n"
                       "CORE ORIENTATION (Default values calculated from core and in situ data)\n"
                       "Y = alpha+90 (default =  120 ) : \n"
                       "Z = 90-beta  (default =  30 ) : \n"))
      << out;
  // The accepted orientation must reproduce the stored in situ angles, otherwise the step would be
  // reported.
  EXPECT_EQ(Count(out, "incompatible"), 0u);
}

// What `make run` opens: every example reads without a warning.
TEST(OrthexSamples, ExamplesReadCleanly) {
  // The examples are copied so that whatever the run writes stays out of the source folder.
  TempDir dir;
  for (const auto& entry : fs::directory_iterator(fs::path(QX_SOURCE_DIR) / "examples"))
    fs::copy(entry.path(), dir.path());
  const std::string out =
      RunIn(dir, kStart + "R1.\nR2.\nR3.\nR4.\nR5.\nD\n\n2\n\nR1.\n\n\n\nR1.\n2\n\n\n"
                          "D\n\n3\n\nRHDRXYZ\nD\n\n4\n\nRHDRDIM\n");
  EXPECT_TRUE(Has(out, " 5 *.QXD files found\n"));
  // Nine reads: five under protocol 1, two samples from one file under protocol 2, and one each
  // under protocols 3 and 4.
  EXPECT_EQ(Count(out, "Option (default: Z)"), 9u);
  EXPECT_EQ(Count(out, "Warning"), 0u);
  EXPECT_EQ(Count(out, "E R R O R"), 0u);
  EXPECT_TRUE(Has(out, "Y = alpha+90 (default =  213 ) : \nZ = 90-beta  (default =  125 ) : "));
}

}  // namespace
