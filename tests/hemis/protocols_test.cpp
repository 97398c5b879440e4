// Data files into the list of poles: each protocol's columns, the
// direction file's constraint lines and merged pairs, and the lines and
// files that cannot be read.
#include "hemis/protocols.h"

#include <gtest/gtest.h>

#include <sstream>

#include "tests/hemis/dirlines.h"

namespace hemis {
namespace {

// Reads data files from strings with ReadPoles and checks the entries made and the report on what
// was left out. Read appends to the list it is given and returns the report, so it serves the
// tests of refused lines, full lists and entries from before; ReadNew starts from an empty list
// and keeps only the entries. Protocol 0 is the direction file with fixed columns, and the other
// numbers are layouts of free columns with an optional text after the numbers.
ReadResult Read(const std::string& text, int protocol, PoleList& list) {
  std::istringstream in(text);
  return ReadPoles(in, protocol, list);
}

// The report is dropped here, so a refused line shows only as a missing entry.
PoleList ReadNew(const std::string& text, int protocol) {
  PoleList list;
  Read(text, protocol, list);
  return list;
}

using test::ConstraintLine;
using test::DirLine;

TEST(ColumnProtocols, EachLayoutFillsItsFields) {
  struct Case {
    int protocol;
    const char* line;
    qx::Direction g, s;
    float kappa, err;
    int n;
    const char* name;
    const char* commentary;
  };
  // Strike and dip (5) become the pole of the plane: 30 - 90 + 360 = 300 and 90 - 40 = 50, while
  // strike 120 gives 30 without the wrap. Dip direction (6) turns by 180: 90 gives 270. The name
  // is the first 7 characters of the commentary, so "pole one" is cut to "pole on". In 11 and 12
  // the two oval angles land in kappa and err, in 17 and 18 the site's numbers 45 10 are passed
  // over, and in -3 an N of 7.6 is rounded to 8.
  const Case cases[] = {
      {1, "10 20 site A", {10, 20}, {10, 20}, 0, 0, 0, "site A", "site A"},
      {2, "20 10", {10, 20}, {10, 20}, 0, 0, 0, "", ""},
      {3, "10 20 4.5 B", {10, 20}, {10, 20}, 0, 4.5f, 0, "B", "B"},
      {4, "20 10 4.5", {10, 20}, {10, 20}, 0, 4.5f, 0, "", ""},
      {5, "30 40 site A", {300, 50}, {300, 50}, 0, 0, 0, "site A", "site A"},
      {5, "120 40", {30, 50}, {30, 50}, 0, 0, 0, "", ""},
      {6, "90 30", {270, 60}, {270, 60}, 0, 0, 0, "", ""},
      {7, "1 2 3 4 X", {1, 2}, {3, 4}, 0, 0, 0, "X", "X"},
      {8, "2 1 4 3", {1, 2}, {3, 4}, 0, 0, 0, "", ""},
      {9, "1 2 3 4 5", {1, 2}, {3, 4}, 0, 5, 0, "", ""},
      {10, "2 1 4 3 5", {1, 2}, {3, 4}, 0, 5, 0, "", ""},
      {11, "10 45 200 70 3 6 pole one", {10, 45}, {200, 70}, 3, 6, 0, "pole on", "pole one"},
      {12, "45 10 70 200 3 6", {10, 45}, {200, 70}, 3, 6, 0, "", ""},
      {17, "1 2 3 4 45 10", {1, 2}, {3, 4}, 0, 0, 0, "", ""},
      {18, "1 2 3 4 45 10 7", {1, 2}, {3, 4}, 0, 7, 0, "", ""},
      {-1, "10 20 55.3 8", {10, 20}, {10, 20}, 55.3f, 0, 8, "", ""},
      {-3, "10 20 4 55.3 7.6 site", {10, 20}, {10, 20}, 55.3f, 4, 8, "site", "site"},
      {-9, "1 2 3 4 5 60 12", {1, 2}, {3, 4}, 60, 5, 12, "", ""},
  };
  for (const Case& c : cases) {
    const PoleList list = ReadNew(c.line, c.protocol);
    // Ends the whole test when a row gives no entry, since list[1] would then not exist.
    ASSERT_EQ(list.count(), 1) << c.protocol << ": " << c.line;
    const Pole& p = list[1];
    EXPECT_FLOAT_EQ(p.geographic.dec, c.g.dec) << c.protocol;
    EXPECT_FLOAT_EQ(p.geographic.inc, c.g.inc) << c.protocol;
    EXPECT_FLOAT_EQ(p.stratigraphic.dec, c.s.dec) << c.protocol;
    EXPECT_FLOAT_EQ(p.stratigraphic.inc, c.s.inc) << c.protocol;
    EXPECT_FLOAT_EQ(p.kappa, c.kappa) << c.protocol;
    EXPECT_FLOAT_EQ(p.err, c.err) << c.protocol;
    EXPECT_EQ(p.n, c.n) << c.protocol;
    EXPECT_EQ(p.name, c.name) << c.protocol;
    EXPECT_EQ(p.commentary, c.commentary) << c.protocol;
    EXPECT_EQ(p.shape, shape::kDirection) << c.protocol;
    EXPECT_EQ(p.code, c.protocol == 11 || c.protocol == 12 ? "POLEdpm" : "DATA") << c.protocol;
    EXPECT_EQ(p.range, c.protocol == 11 || c.protocol == 12 ? "DIsDIpdpm" : "") << c.protocol;
  }
}

TEST(ColumnProtocols, BeddingCorrectionOfTheLayoutsWithStrikeOrDipDirection) {
  struct Case {
    int protocol;
    const char* line;
    qx::Direction g, s;
  };
  // Dip 30 to the east (strike 0, dip direction 90) tilts an easterly
  // direction of inclination 30 back to the horizontal.
  const Case cases[] = {
      {13, "90 30 0 30", {90, 30}, {90, 0}},
      {14, "30 90 0 30", {90, 30}, {90, 0}},
      {15, "90 30 90 30", {90, 30}, {90, 0}},
      {16, "30 90 90 30", {90, 30}, {90, 0}},
      {-13, "90 30 0 30 40 9", {90, 30}, {90, 0}},
      {13, "30 40 120 0", {30, 40}, {30, 40}},  // no dip: no correction
  };
  // The measured direction must come through unchanged, but the corrected one passes through a
  // rotation and is compared with a tolerance. In -13 the two further numbers must not disturb the
  // correction.
  for (const Case& c : cases) {
    const PoleList list = ReadNew(c.line, c.protocol);
    ASSERT_EQ(list.count(), 1) << c.protocol;
    EXPECT_FLOAT_EQ(list[1].geographic.dec, c.g.dec) << c.protocol;
    EXPECT_FLOAT_EQ(list[1].geographic.inc, c.g.inc) << c.protocol;
    EXPECT_NEAR(list[1].stratigraphic.dec, c.s.dec, 1e-4) << c.protocol;
    EXPECT_NEAR(list[1].stratigraphic.inc, c.s.inc, 1e-4) << c.protocol;
  }
}

TEST(ColumnProtocols, McFaddenFilesStartAfterBegin) {
  // The mark counts in any case and with text after it. The last pair is dip direction and dip:
  // with 90 and 30 the inclination 30 becomes 0, which a strike of 90 would not give.
  const PoleList list = ReadNew("header 1 2\r\nmore\r\nbegin here\r\n90 30 90 30 S1\r\n", 19);
  ASSERT_EQ(list.count(), 1);
  EXPECT_EQ(list[1].name, "S1");
  EXPECT_NEAR(list[1].stratigraphic.inc, 0, 1e-4);
  EXPECT_EQ(ReadNew("90 30 90 30\r\n", -19).count(), 0);  // no BEGIN: nothing
}

TEST(ColumnProtocols, MinusElevenAndTwelveHaveNoLayout) {
  for (int protocol : {-11, -12}) {
    PoleList list;
    // The line has eight numbers, so a lack of numbers cannot be the reason that nothing is read.
    const ReadResult r = Read("1 2 3 4 5 6 7 8\r\n", protocol, list);
    EXPECT_TRUE(r.undefined);
    EXPECT_EQ(list.count(), 0);
  }
}

TEST(ColumnProtocols, ALineWithoutAllItsNumbersIsNamedAndLeftOut) {
  PoleList list;
  // Lines are numbered as they stand in the file, blank ones included: the two blanks are 4 and 5,
  // so "30 x5 2" is 6. A refused line does not stop the reading, and its text is kept without the
  // line end.
  const ReadResult r = Read("10 20 4\r\nDec Inc a95\r\n10 20\r\n\r\n  \r\n30 x5 2\r\n40 50 6 ok\r\n", 3, list);
  ASSERT_EQ(list.count(), 2);
  EXPECT_EQ(r.added, 2);
  EXPECT_FLOAT_EQ(list[2].geographic.dec, 40);
  ASSERT_EQ(r.bad.size(), 3u);  // blank lines hold nothing and are no fault
  EXPECT_EQ(r.bad[0].number, 2);
  EXPECT_EQ(r.bad[0].text, "Dec Inc a95");
  EXPECT_EQ(r.bad[1].number, 3);
  EXPECT_EQ(r.bad[2].number, 6);
  EXPECT_EQ(r.bad[2].text, "30 x5 2");
}

TEST(ColumnProtocols, AnNBeyondACountIsNoLine) {
  PoleList list;
  // 32767, the largest 16-bit count, is still taken; the N of the other two lines lies outside
  // that range, and the whole line is refused.
  const ReadResult r = Read("10 20 55 1e6\r\n10 20 55 -40000\r\n10 20 55 32767\r\n", -1, list);
  ASSERT_EQ(list.count(), 1);
  EXPECT_EQ(list[1].n, 32767);
  EXPECT_EQ(r.bad.size(), 2u);
}

TEST(ColumnProtocols, TheListStopsAt200) {
  std::string text;
  // The declination is the index of the line. With 3 entries already there, 197 of the 205 lines
  // fit, indices 0 to 196, so entry 200 has declination 196.
  for (int i = 0; i < 205; ++i) text += std::to_string(i) + " 10\n";
  PoleList list;
  list.entries.resize(3);
  const ReadResult r = Read(text, 1, list);
  EXPECT_EQ(list.count(), 200);
  EXPECT_EQ(r.added, 197);
  EXPECT_TRUE(r.overflow);
  EXPECT_FLOAT_EQ(list[200].geographic.dec, 196);
  EXPECT_FALSE(Read("1 2\n", 1, list).added);
}

// Missing numbers are filled with zeros up to the count asked for, so the values alone cannot tell
// a written 0 from a gap. whole gives the numbers really found: 1 for "10" when 2 are asked.
// Blanks around the comment are dropped.
TEST(SplitLine, NumbersAndTheRest) {
  const qx::Fields f = SplitLine("  10   20.5  site A  ", 2);
  EXPECT_EQ(f.numbers, (std::vector<float>{10, 20.5f}));
  EXPECT_EQ(f.comment, "site A");
  EXPECT_EQ(f.whole, 2);
  const qx::Fields empty = SplitLine("", 3);
  EXPECT_EQ(empty.numbers, (std::vector<float>{0, 0, 0}));
  EXPECT_EQ(empty.comment, "");
  EXPECT_EQ(SplitLine("10", 2).whole, 1);
}

// The code alone sets the shape: a plane is a great circle, while a line, a Fisher mean and a
// point are directions. A name from its own columns keeps the blanks that fill it to 7, as in "AB1
// ".
TEST(DirectionFile, TheColumnsOfEachCode) {
  const std::string text =
      DirLine("AB1", qx::fitcode::kLine, {10, 20}, {15, 25}, 0, 3.2f, "first") +
      DirLine("AB2", qx::fitcode::kFisher, {200, -30}, {210, -35}, 55.3f, 12.5f, "fisher") +
      DirLine("AB3", qx::fitcode::kPlane, {90, 10}, {95, 12}, 0, 5, "plane") +
      DirLine("AB4", qx::fitcode::kSmallCircle, {1, 2}, {3, 4}, 0, 30, "small") +
      DirLine("", qx::fitcode::kPoint, {1, 2}, {3, 4}, 0, 1, "NAMELESS sample");
  const PoleList list = ReadNew(text, 0);
  ASSERT_EQ(list.count(), 5);
  EXPECT_EQ(list[1].name, "AB1    ");
  EXPECT_EQ(list[1].code, "Dir Kir");
  EXPECT_EQ(list[1].range, "T100-T600");
  EXPECT_EQ(list[1].n, 6);
  EXPECT_FLOAT_EQ(list[1].stratigraphic.inc, 25);
  EXPECT_FLOAT_EQ(list[1].err, 3.2f);  // blanks in 60-63: err from 53-58
  EXPECT_FLOAT_EQ(list[1].kappa, 0);
  EXPECT_EQ(list[1].commentary, "first");
  EXPECT_FLOAT_EQ(list[2].kappa, 55.3f);  // 12.5 in 60-63: kappa 53-58, err 12.5
  EXPECT_FLOAT_EQ(list[2].err, 12.5f);
  EXPECT_EQ(list[3].shape, shape::kGreatCircle);
  EXPECT_EQ(list[4].shape, shape::kSmallCircle);
  EXPECT_EQ(list[5].shape, shape::kDirection);
  EXPECT_EQ(list[5].name, "NAMELES");  // no name: the commentary's first 7
}

TEST(DirectionFile, ConstraintLinesJoinTheCircleBeforeThem) {
  // Constraint lines make no entry of their own; they fill slot 0 or 1 of the circle. The entry
  // counts as constrained only with both, but a lone first one is still stored, as its 12 shows.
  const std::string circle = DirLine("GC1", qx::fitcode::kPlane, {90, 10}, {95, 12}, 0, 5, "");
  const std::string con1 = ConstraintLine("GC1", 0, {10, 0}, {12, 1});
  const std::string con2 = ConstraintLine("GC1", 1, {170, 5}, {172, 4});
  const PoleList both = ReadNew(circle + con1 + con2, 0);
  ASSERT_EQ(both.count(), 1);
  EXPECT_TRUE(both[1].constrained);
  EXPECT_FLOAT_EQ(both[1].constraints[0].geographic.dec, 10);
  EXPECT_FLOAT_EQ(both[1].constraints[1].stratigraphic.dec, 172);
  EXPECT_FLOAT_EQ(both[1].constraints[1].stratigraphic.inc, 4);
  const PoleList first_only = ReadNew(circle + con1, 0);
  ASSERT_EQ(first_only.count(), 1);
  EXPECT_FALSE(first_only[1].constrained);
  EXPECT_FLOAT_EQ(first_only[1].constraints[0].stratigraphic.dec, 12);
  EXPECT_FALSE(ReadNew(circle + con2, 0)[1].constrained);  // the second alone is no arc
}

TEST(DirectionFile, AConstraintLineWithoutItsCircleIsNamed) {
  PoleList list;
  // Reading appends to the list, so an entry stands before the constraint line, yet only a circle
  // read in the same call may take it.
  list.entries.resize(1);  // from an earlier file: not this file's circle
  const ReadResult r = Read(ConstraintLine("GC1", 0, {10, 0}, {12, 1}), 0, list);
  EXPECT_EQ(list.count(), 1);
  ASSERT_EQ(r.bad.size(), 1u);
  EXPECT_EQ(r.bad[0].number, 1);
  EXPECT_FALSE(list[1].constrained);
}

TEST(DirectionFile, ARepeatedPairBecomesOneEntry) {
  const std::string text =
      DirLine("S1", " rep G ", {10, 20}, {11, 21}, 0, 2, "g") +
      DirLine("S1", "  rep S", {30, 40}, {31, 41}, 0, 3, "s") +
      DirLine("S2", "  rep G", {50, 60}, {51, 61}, 0, 2, "") +
      DirLine("S3", "  rep S", {70, 80}, {71, 81}, 0, 3, "");  // another name: no merge
  // The G line gives the geographic direction (10), the S line the stratigraphic one (31, 41), the
  // error and the commentary. Entries left unmerged keep their code with its leading blanks.
  const PoleList list = ReadNew(text, 0);
  ASSERT_EQ(list.count(), 3);
  EXPECT_EQ(list[1].code, "REP G&S");
  EXPECT_FLOAT_EQ(list[1].geographic.dec, 10);
  EXPECT_FLOAT_EQ(list[1].stratigraphic.dec, 31);
  EXPECT_FLOAT_EQ(list[1].stratigraphic.inc, 41);
  EXPECT_FLOAT_EQ(list[1].err, 3);
  EXPECT_EQ(list[1].commentary, "s");
  EXPECT_EQ(list[2].code, "  rep G");
  EXPECT_EQ(list[3].code, "  rep S");
}

TEST(DirectionFile, ALineWithoutItsAnglesIsNamedAndLeftOut) {
  const std::string good = DirLine("AB1", qx::fitcode::kLine, {10, 20}, {15, 25}, 0, 3.2f, "");
  PoleList list;
  // The heading and the short line are refused by their place in the file, 1 and 3, and the good
  // line between them is still read.
  const ReadResult r =
      Read("Sample  Code      Steps   N   Dg    Ig\r\n" + good + "AB2    Dir Kir short\r\n", 0, list);
  EXPECT_EQ(list.count(), 1);
  ASSERT_EQ(r.bad.size(), 2u);
  EXPECT_EQ(r.bad[0].number, 1);
  EXPECT_EQ(r.bad[1].number, 3);
  EXPECT_EQ(r.bad[1].text, "AB2    Dir Kir short");
}

TEST(DirectionFile, TheLastCircleOfAFullListKeepsItsConstraints) {
  // 199 lines and the circle make exactly 200. The two constraint lines need no new place and must
  // still be read, so a full list may not end the reading at once; only the line X, which would be
  // entry 201, sets overflow.
  std::string text;
  for (int i = 0; i < 199; ++i)
    text += DirLine("D", qx::fitcode::kLine, {10, 20}, {15, 25}, 0, 3, "");
  text += DirLine("GC", qx::fitcode::kPlane, {90, 10}, {95, 12}, 0, 5, "") +
          ConstraintLine("GC", 0, {10, 0}, {12, 1}) + ConstraintLine("GC", 1, {170, 5}, {172, 4}) +
          DirLine("X", qx::fitcode::kLine, {10, 20}, {15, 25}, 0, 3, "");
  PoleList list;
  const ReadResult r = Read(text, 0, list);
  EXPECT_EQ(list.count(), 200);
  EXPECT_TRUE(list[200].constrained);
  EXPECT_TRUE(r.overflow);
}

}  // namespace
}  // namespace hemis
