// The list editor as a user meets it: pages of 20, the line asked for, and
// erasing and reversing entries.
#include "hemis/poleedit.h"

#include <gtest/gtest.h>

#include "tests/support/scenario.h"
#include "tests/support/scripted.h"

namespace hemis {
namespace {

using qx::test::Count;
using qx::test::Has;
using qx::test::Talk;

// Plays scripted keystrokes into the list editor and checks both the talk on the console and the
// list left behind. Entry makes a pole whose two directions are equal, Numbered a list of them,
// and Edit hands the answers to EditPoleList, which changes the caller's list in place. In list[i]
// the entries count from 1, as on the screen, but in list.entries from 0.
Pole Entry(float dec, float inc, std::string commentary = "") {
  Pole p;
  p.name = "S";
  p.code = "DATA";
  p.geographic = p.stratigraphic = {dec, inc};
  p.commentary = std::move(commentary);
  return p;
}

// The declination of an entry is its first position, so it tells after an erasure which entries
// are left.
PoleList Numbered(int n) {
  PoleList list;
  for (int i = 1; i <= n; ++i) list.entries.push_back(Entry(static_cast<float>(i), 10));
  return list;
}

// In the answers a key is one character without a newline, while a number or a text ends with one.
// F leaves the editor.
std::string Edit(PoleList& list, const std::string& answers) {
  return Talk(answers, [&](qx::Console& c) { EditPoleList(c, list); });
}

const std::string kHeader = " i   sample   code   from- to   n   Dg    Ig    Ds    Is   err";

TEST(PoleLine, ColumnsOfAnEntryAndOfAFisherMean) {
  PoleList list;
  Pole line = Entry(350, 40, "a commentary of some length");
  line.name = "AB1234";
  line.code = "Dir Kir";
  line.range = "T100-T600";
  line.n = 6;
  line.err = 3.25f;
  Pole fisher = Entry(10, -20.04f, "0123456789ab");
  fisher.code = "DirFish";
  fisher.constrained = true;
  fisher.kappa = 55.3f;
  fisher.err = 12.5f;
  list.entries = {line, fisher};
  // 3.25 is exact in binary and shows as 3.3: the half goes up. The commentary has 17 places, here
  // 16 characters and the mark \x1a of a cut.
  EXPECT_EQ(PoleLine(list, 1),
            " 1   AB1234  Dir Kir T100-T600  6 350.0  40.0 350.0  40.0  3.3 a commentary of \x1a");
  // Kappa takes 7 more columns, so the commentary keeps 10: 9 characters and the mark. The star
  // after the code shows constrained.
  EXPECT_EQ(PoleLine(list, 2),
            " 2   S       DirFish*           0  10.0 -20.0  10.0 -20.0   55.3 12.5 012345678\x1a");
  list.entries[1].commentary = "0123456789";  // ten characters still fit
  EXPECT_TRUE(PoleLine(list, 2).ends_with(" 0123456789"));
}

TEST(EditPoleList, APageOfTwentyAndTheLineAskedFor) {
  PoleList list = Numbered(25);
  const std::string out = Edit(list, "L30\n21\nF");
  EXPECT_TRUE(Has(out, "\nE D I T   T H E   L I S T   O F   P O L E S\n" + kHeader + "\n 1   "));
  EXPECT_TRUE(Has(out, "\n 20  S       DATA"));
  EXPECT_TRUE(Has(out, "\n" + std::string(75, ' ') + "...\n"));
  // 30 is refused because the list ends at 25; 21 then gives a second page of 5 entries.
  EXPECT_TRUE(Has(out, "List, starting from what line? (default =  1 ) : 30\nBetween 1 and 25 \n"
                       "List, starting from what line? (default =  1 ) : 21\n" +
                           kHeader + "\n 21  "));
  EXPECT_TRUE(Has(out, "\n 25  "));
  EXPECT_EQ(Count(out, "..."), 1u);  // not after the last page
  EXPECT_TRUE(Has(out, std::string(31, ' ') + "Antipode, Finish? (default: F) : F\n"));
}

TEST(EditPoleList, TwentyOrFewerAlwaysStartAtTheFirst) {
  PoleList list = Numbered(5);
  // No number follows L: a question for the line would take the F as its answer.
  const std::string out = Edit(list, "LF");
  EXPECT_FALSE(Has(out, "starting from"));
  EXPECT_EQ(Count(out, kHeader), 2u);
}

TEST(EditPoleList, EraseOneAndASeries) {
  PoleList list = Numbered(6);
  // After E the list holds 1, 3, 4, 5, 6, so positions 3 to 4 are the entries 4 and 5.
  Edit(list, "E9\n2\nS3\n2\n4\nF");  // 9 is asked again; a last before the first too
  ASSERT_EQ(list.count(), 3);  // 2, then 3 to 4 of those left: 4 and 5
  EXPECT_FLOAT_EQ(list[1].geographic.dec, 1);
  EXPECT_FLOAT_EQ(list[2].geographic.dec, 3);
  EXPECT_FLOAT_EQ(list[3].geographic.dec, 6);
  const std::string out = Edit(list, "E0\nS0\nF");  // 0 erases nothing
  EXPECT_EQ(list.count(), 3);
  EXPECT_EQ(Count(out, kHeader), 1u);  // and shows no page
}

TEST(EditPoleList, EraseByCommentaryCountsTheCase) {
  PoleList list;
  for (const char* text : {"ABC1", "abc2", "AB", "ABC", "xABC"})
    list.entries.push_back(Entry(0, 0, text));
  // The text must match from the first character: ABC1 and ABC go, while AB is too short and xABC
  // starts with another letter.
  Edit(list, "C\nABC\nF");  // an empty answer is asked again
  ASSERT_EQ(list.count(), 3);
  EXPECT_EQ(list[1].commentary, "abc2");
  EXPECT_EQ(list[2].commentary, "AB");
  EXPECT_EQ(list[3].commentary, "xABC");
}

TEST(EditPoleList, AntipodeOfADirectionAndOfAConstrainedCircle) {
  PoleList list;
  list.entries.push_back(Entry(350, 40, "site"));
  Pole circle = Entry(90, 10);
  circle.shape = shape::kGreatCircle;
  circle.constrained = true;
  circle.constraints = {{{{10, 0}, {12, 1}}, {{200, 5}, {202, -4}}}};
  list.entries.push_back(circle);
  Pole loose = Entry(90, 10);
  loose.shape = shape::kGreatCircle;
  list.entries.push_back(loose);
  // 350 + 180 - 360 gives 170, and 40 becomes -40. In a constrained circle the two constraints
  // turn instead: 202 gives 22 and -4 gives 4.
  const std::string out = Edit(list, "A1\nA2\nA3\nF");
  EXPECT_FLOAT_EQ(list[1].geographic.dec, 170);
  EXPECT_FLOAT_EQ(list[1].geographic.inc, -40);
  EXPECT_FLOAT_EQ(list[1].stratigraphic.dec, 170);
  EXPECT_FLOAT_EQ(list[1].stratigraphic.inc, -40);
  EXPECT_EQ(list[1].commentary, "site ANTIPODE");
  EXPECT_FLOAT_EQ(list[2].geographic.dec, 90);  // the circle keeps its pole
  EXPECT_FLOAT_EQ(list[2].constraints[0].geographic.dec, 190);
  EXPECT_FLOAT_EQ(list[2].constraints[1].stratigraphic.dec, 22);
  EXPECT_FLOAT_EQ(list[2].constraints[1].stratigraphic.inc, 4);
  EXPECT_EQ(list[2].commentary, " ANTIPODE");
  EXPECT_EQ(list[3].commentary, "");  // nothing to reverse
  EXPECT_EQ(Count(out, kHeader), 1u);  // A shows no page
}

TEST(EditPoleList, AnEmptyListAndAnUnknownKey) {
  PoleList list;
  const std::string out = Edit(list, "XE1\n0\nF");
  // The opening page has its header even without entries, and X adds no page. E then refuses 1, as
  // an empty list leaves only 0 to choose.
  EXPECT_EQ(Count(out, kHeader), 1u);
  EXPECT_TRUE(Has(out, "Direction to erase (0 for none) (default =  0 ) : 1\n"
                       "Direction to erase (0 for none) (default =  0 ) : 0\n"));
}

}  // namespace
}  // namespace hemis
