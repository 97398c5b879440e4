#include "lib/cmdline.h"

#include <gtest/gtest.h>

namespace qx {
namespace {

TEST(CommandLine, ArgumentsJoinIntoOneLine) {
  EXPECT_EQ(JoinArguments({}), "");
  EXPECT_EQ(JoinArguments({"/d:3", "/F:SITE1.DAT"}), "/d:3 /F:SITE1.DAT");
}

TEST(CommandLine, EachOptionWithTheRestOfTheLineUpperCased) {
  const std::vector<CommandOption> options = CommandOptions("/d:-3 /f:site1.dat /");
  ASSERT_EQ(options.size(), 2u);
  EXPECT_EQ(options[0].letter, 'D');
  EXPECT_EQ(options[0].value, "-3 /F:SITE1.DAT /");
  EXPECT_EQ(options[1].letter, 'F');
  EXPECT_EQ(options[1].value, "SITE1.DAT /");
  EXPECT_EQ(CommandOptions("/D").at(0).value, "");
  EXPECT_TRUE(CommandOptions("no options").empty());
}

TEST(CommandLine, FileNameSplitsAtItsPoint) {
  struct Case {
    const char* value;
    std::optional<std::string> name, suffix;
  };
  const Case cases[] = {
      {"SITE1.DAT /D:3", "SITE1", "DAT"},
      {"SITE1", "SITE1", std::nullopt},  // the program's suffix stays
      {"SITE1.", "SITE1", ""},
      {"", std::nullopt, std::nullopt},
      {" SITE1", std::nullopt, std::nullopt},
  };
  for (const Case& c : cases) {
    const auto file = FileNameOption(c.value);
    EXPECT_EQ(file.has_value(), c.name.has_value()) << c.value;
    if (!file || !c.name) continue;
    EXPECT_EQ(file->name, *c.name) << c.value;
    EXPECT_EQ(file->suffix, c.suffix) << c.value;
  }
}

}  // namespace
}  // namespace qx
