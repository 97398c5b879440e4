// A small data file of each kind read through hemis: the entry it gives,
// as the list editor shows it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/hemis/dirlines.h"
#include "tests/hemis/folder.h"
#include "tests/support/scenariotable.h"

namespace hemis {
namespace {

using qx::test::ExpectInOrder;

// Runs the program once for each row of a table, on a data file written for that row, and looks
// for the expected pieces of the list in what it prints. Cases() builds the rows and the
// instantiation at the end turns each into a test of its own. The protocol number of a row decides
// both the name of the file and the /D: option, so the text must be in the layout of that
// protocol.
struct FileCase {
  const char* name;
  int protocol;
  std::string text;               // the data file, DATA.DIR or DATA.DAT
  // Pieces may be parts of a line. One that ends in a blank and \n also shows that the commentary
  // is empty.
  std::vector<std::string> shown;  // the lines of the list, in order
};

// GoogleTest finds this by the type of its argument, so it must stay in the namespace of FileCase;
// a failure then shows the name of the row.
void PrintTo(const FileCase& c, std::ostream* os) { *os << c.name; }

const auto Line = test::DirLine;
const auto Constraint = test::ConstraintLine;

// The code, no range and N.
std::string Data(const char* n) { return "DATA" + std::string(16 - std::string(n).size(), ' ') + n; }
// Code, blank range and N fill 20 columns, with N set to the right: 15 blanks before "0", 14
// before "12".
const std::string kNoRange = Data("0");

std::vector<FileCase> Cases() {
  // A plane is listed by its pole: strike 30 and dip 40 give 30 - 90 + 360 = 300 and 90 - 40 = 50,
  // dip direction 90 and dip 30 give 90 + 180 = 270 and 60. Kappa is read but not shown for the
  // code DATA, as in KappaAndN, where only N = 8 appears. GC1 has both constraints and gets the
  // star, GC2 has one and gets none.
  return {
      {"DecInc", 1, "10 20 site A\r\n",
       {" 1   site A  " + kNoRange + "  10.0  20.0  10.0  20.0  0.0 site A"}},
      {"IncDec", 2, "20 10\r\n", {" 1           " + kNoRange + "  10.0  20.0  10.0  20.0  0.0 \n"}},
      {"DecIncA95", 3, "10 20 4.5 B\r\n", {" 1   B       " + kNoRange + "  10.0  20.0  10.0  20.0  4.5 B"}},
      {"IncDecA95", 4, "20 10 4.5\r\n", {"  10.0  20.0  10.0  20.0  4.5 \n"}},
      {"StrikeDip", 5, "30 40 site A\r\n",
       {" 1   site A  " + kNoRange + " 300.0  50.0 300.0  50.0  0.0 site A"}},
      {"DipDirDip", 6, "90 30\r\n", {" 270.0  60.0 270.0  60.0  0.0 \n"}},
      {"BothPairs", 7, "1 2 3 4 X\r\n", {"   1.0   2.0   3.0   4.0  0.0 X"}},
      {"BothPairsSwapped", 8, "2 1 4 3\r\n", {"   1.0   2.0   3.0   4.0  0.0 \n"}},
      {"BothPairsA95", 9, "1 2 3 4 5\r\n", {"   1.0   2.0   3.0   4.0  5.0 \n"}},
      {"BothPairsSwappedA95", 10, "2 1 4 3 5\r\n", {"   1.0   2.0   3.0   4.0  5.0 \n"}},
      {"PoleWithOval", 11, "10 45 200 70 3 6 P1\r\n",
       {" 1   P1      POLEdpm DIsDIpdpm  0  10.0  45.0 200.0  70.0  6.0 P1"}},
      {"PoleWithOvalSwapped", 12, "45 10 70 200 3 6\r\n", {"POLEdpm DIsDIpdpm  0  10.0  45.0 200.0  70.0  6.0 \n"}},
      {"StrikeWithoutDip", 13, "30 40 120 0 flat\r\n", {"  30.0  40.0  30.0  40.0  0.0 flat"}},
      {"Strike", 13, "90 30 0 30\r\n", {"  90.0  30.0  90.0   0.0  0.0 \n"}},
      {"StrikeSwapped", 14, "30 90 0 30\r\n", {"  90.0  30.0  90.0   0.0  0.0 \n"}},
      {"DipDirection", 15, "90 30 90 30\r\n", {"  90.0  30.0  90.0   0.0  0.0 \n"}},
      {"DipDirectionSwapped", 16, "30 90 90 30\r\n", {"  90.0  30.0  90.0   0.0  0.0 \n"}},
      {"WithSite", 17, "1 2 3 4 45 10 S\r\n", {"   1.0   2.0   3.0   4.0  0.0 S"}},
      {"WithSiteA95", 18, "1 2 3 4 45 10 7 S\r\n", {"   1.0   2.0   3.0   4.0  7.0 S"}},
      {"McFadden", 19, "McFadden file\r\n90 30 90 30 no\r\nBEGIN\r\n90 30 90 30 M1\r\n",
       {" 1   M1      " + kNoRange + "  90.0  30.0  90.0   0.0  0.0 M1"}},
      {"KappaAndN", -1, "10 20 55.3 8\r\n",
       {" 1           " + Data("8") + "  10.0  20.0  10.0  20.0  0.0 \n"}},
      {"BothPairsKappaAndN", -9, "1 2 3 4 5 60 12 X\r\n",
       {Data("12") + "   1.0   2.0   3.0   4.0  5.0 X"}},
      {"NoLayout", -11, "1 2 3 4 5 6 7 8\r\n", {"FORMAT NOT DEFINED\n------ 0 directions read -----"}},
      {"DirectionFile", 0,
       Line("AB1", qx::fitcode::kLine, {10, 20}, {15, 25}, 0, 3.2f, "first") +
           Line("AB2", qx::fitcode::kFisher, {200, -30}, {210, -35}, 55.3f, 12.5f, "fisher"),
       {" 1   AB1     Dir Kir T100-T600  6  10.0  20.0  15.0  25.0  3.2 first\n",
        " 2   AB2     DirFish T100-T600  6 200.0 -30.0 210.0 -35.0   55.3 12.5 fisher\n"}},
      {"Constraints", 0,
       Line("GC1", qx::fitcode::kPlane, {90, 10}, {95, 12}, 0, 5, "") +
           Constraint("GC1", 0, {10, 0}, {12, 1}) + Constraint("GC1", 1, {170, 5}, {172, 4}) +
           Line("GC2", qx::fitcode::kPlane, {90, 10}, {95, 12}, 0, 5, "") +
           Constraint("GC2", 0, {10, 0}, {12, 1}),
       {"------ 2 directions read -----", " 1   GC1      GC Kir*T100-T600",
        " 2   GC2      GC Kir T100-T600"}},
      {"RepeatedPair", 0,
       Line("S1", " rep G ", {10, 20}, {11, 21}, 0, 2, "g") +
           Line("S1", "  rep S", {30, 40}, {31, 41}, 0, 3, "s"),
       {"------ 1 directions read -----", " 1   S1      REP G&S T100-T600  6  10.0  20.0  31.0  41.0  3.0 s"}},
  };
}

class ProtocolScenario : public ::testing::TestWithParam<FileCase> {};

TEST_P(ProtocolScenario, TheEntryOfTheLine) {
  const FileCase& c = GetParam();
  test::Folder folder;
  folder.Put(c.protocol == 0 ? "DATA.DIR" : "data.dat", c.text);  // any case
  // The name is typed without an extension, so the protocol must lead the program to the .DIR or
  // the .DAT file. F then leaves the list editor.
  const auto r = folder.Run("RDATA\nFQY", {"/D:" + std::to_string(c.protocol)});
  EXPECT_EQ(r.status, 0) << r.err;
  ExpectInOrder(r.out, c.shown);
  // The pieces could all be found although another line was refused, so the message for that is
  // ruled out separately.
  EXPECT_FALSE(qx::test::Has(r.out, "not read")) << r.out;
}

// The names become part of the test names, so they must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, ProtocolScenario, ::testing::ValuesIn(Cases()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace hemis
