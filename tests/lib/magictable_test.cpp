#include "lib/magictable.h"

#include <gtest/gtest.h>

namespace qx::magic {
namespace {

using Rows = std::vector<std::vector<std::string>>;

std::vector<Table> Read(std::string_view text, std::vector<TableError>& errors) {
  return ReadTables(text, errors);
}

TEST(MagicTable, ReadsTheTablesOfAFile) {
  const std::string text =
      "tab\tspecimens\n"
      "specimen\tdir_dec\tdir_inc\n"
      "AB1\t12.5\t-40.1\n"
      "\n"
      "AB2\t200\t3\n"
      ">>>>>>>>>>\n"
      "tab delimited\tsamples\n"
      "sample\tazimuth\n"
      "AB\t10\n";
  std::vector<TableError> errors;
  const std::vector<Table> tables = Read(text, errors);
  EXPECT_TRUE(errors.empty());
  ASSERT_EQ(tables.size(), 2u);
  EXPECT_EQ(tables[0].name, "specimens");
  EXPECT_EQ(tables[0].columns, (std::vector<std::string>{"specimen", "dir_dec", "dir_inc"}));
  EXPECT_EQ(tables[0].rows, (Rows{{"AB1", "12.5", "-40.1"}, {"AB2", "200", "3"}}));
  EXPECT_EQ(tables[0].line_numbers, (std::vector<int>{3, 5}));
  EXPECT_EQ(tables[1].name, "samples");
  EXPECT_EQ(tables[1].Column("azimuth"), 1);
  EXPECT_EQ(tables[1].Column("dip"), -1);
  EXPECT_EQ(tables[1].Cell(0, "azimuth"), "10");
  EXPECT_EQ(tables[1].Cell(0, "dip"), "");
  EXPECT_EQ(tables[1].line_numbers, (std::vector<int>{9}));
}

TEST(MagicTable, TakesCrLfAndAByteOrderMark) {
  std::vector<TableError> errors;
  const std::vector<Table> tables =
      Read("\xEF\xBB\xBFtab\tmeasurements\r\nmeasurement\tspecimen\r\nm1\tAB1\r\n", errors);
  EXPECT_TRUE(errors.empty());
  ASSERT_EQ(tables.size(), 1u);
  EXPECT_EQ(tables[0].name, "measurements");
  EXPECT_EQ(tables[0].rows, (Rows{{"m1", "AB1"}}));
}

TEST(MagicTable, QuotedCellsLoseTheirQuotes) {
  std::vector<TableError> errors;
  const std::vector<Table> tables =
      Read("tab\tsites\nsite\tdescription\n\"S1\"\t\"a \"\"red\"\" bed\tcut\"\n", errors);
  EXPECT_TRUE(errors.empty());
  ASSERT_EQ(tables.size(), 1u);
  EXPECT_EQ(tables[0].rows, (Rows{{"S1", "a \"red\" bed\tcut"}}));
}

// Each bad text: the tables still read, and the line of each problem.
struct BadText {
  const char* what;
  std::string text;
  std::size_t tables;
  Rows first_rows;
  std::vector<int> error_lines;
};

class MagicTableBad : public testing::TestWithParam<BadText> {};

TEST_P(MagicTableBad, IsReportedAndReadAsFarAsItGoes) {
  const BadText& c = GetParam();
  std::vector<TableError> errors;
  const std::vector<Table> tables = Read(c.text, errors);
  ASSERT_EQ(tables.size(), c.tables) << c.what;
  if (!tables.empty()) {
    EXPECT_EQ(tables[0].rows, c.first_rows) << c.what;
  }
  std::vector<int> lines;
  for (const TableError& e : errors) {
    lines.push_back(e.line);
    EXPECT_FALSE(e.message.empty());
  }
  EXPECT_EQ(lines, c.error_lines) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Texts, MagicTableBad,
    testing::Values(
        BadText{"empty", "", 0, {}, {0}},
        BadText{"blank lines only", "\n \r\n\t\n", 0, {}, {0}},
        BadText{"short row padded", "tab\tt\na\tb\tc\n1\t2\n", 1, {{"1", "2", ""}}, {3}},
        BadText{"long row cut", "tab\tt\na\tb\n1\t2\t3\n", 1, {{"1", "2"}}, {3}},
        BadText{"empty cells past the end are quiet", "tab\tt\na\tb\t\t\n1\t2\t\t\n", 1,
                {{"1", "2"}}, {}},
        BadText{"no tab line: the block is skipped",
                "specimen\tdir_dec\nA\t1\n>>>>>>>>>>\ntab\tt\na\nx\n", 1, {{"x"}}, {1}},
        BadText{"no column names", "tab\tt\n", 0, {}, {1}},
        BadText{"no name", "tab\na\nx\n", 1, {{"x"}}, {1}},
        BadText{"a column named twice", "tab\tt\na\ta\n1\t2\n", 1, {{"1", "2"}}, {2}},
        BadText{"a quote not closed", "tab\tt\na\tb\n\"1\t2\n", 1, {{"1\t2", ""}}, {3, 3}},
        BadText{"columns without rows", "tab\tt\na\tb\n", 1, {}, {}}));

TEST(MagicTable, WritesWhatItReads) {
  Table t;
  t.name = "specimens";
  t.columns = {"specimen", "description", "dir_dec"};
  t.AddRow({"AB1", "tab\there", "12.5"});
  t.AddRow({"\"quoted\"", "two\r\nlines"});
  const std::string text = WriteTable(t);
  EXPECT_EQ(text,
            "tab\tspecimens\nspecimen\tdescription\tdir_dec\nAB1\t\"tab\there\"\t12.5\n"
            "\"\"\"quoted\"\"\"\t\"two\r lines\"\t\n");
  std::vector<TableError> errors;
  const std::vector<Table> back = ReadTables(WriteTables({t, t}), errors);
  EXPECT_TRUE(errors.empty());
  ASSERT_EQ(back.size(), 2u);
  EXPECT_EQ(back[1].columns, t.columns);
  EXPECT_EQ(back[1].rows, (Rows{{"AB1", "tab\there", "12.5"}, {"\"quoted\"", "two\r lines", ""}}));
}

TEST(MagicTable, MergedTablesHoldTheColumnsOfBoth) {
  Table a;
  a.name = "specimens";
  a.columns = {"specimen", "dir_dec"};
  a.AddRow({"A", "1"});
  Table b;
  b.columns = {"specimen", "volume"};
  b.AddRow({"B", "1e-05"});
  const Table m = Merged(a, b);
  EXPECT_EQ(m.name, "specimens");
  EXPECT_EQ(m.columns, (std::vector<std::string>{"specimen", "dir_dec", "volume"}));
  EXPECT_EQ(m.rows, (Rows{{"A", "1", ""}, {"B", "", "1e-05"}}));
  EXPECT_EQ(m.line_numbers.size(), 2u);
}

}  // namespace
}  // namespace qx::magic
