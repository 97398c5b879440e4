#include "hemis/cmdline.h"

#include <gtest/gtest.h>

namespace hemis {
namespace {

TEST(HemisCommandLine, ProtocolAndDataFileInAnyOrderAndCase) {
  struct Case {
    const char* line;
    std::optional<std::int16_t> protocol;
    std::optional<std::string> name, suffix;
  };
  const Case cases[] = {
      {"", {}, {}, {}},
      {"/D:3 /F:SITE1.DAT", 3, "SITE1", "DAT"},
      {"/f:site1.dat /d:-3", -3, "SITE1", "DAT"},
      {"/D:7", 7, {}, {}},
      {"/D:-12", -12, {}, {}},  // two digits after the sign
      {"/D:19", 19, {}, {}},
      {"/D:0", 0, {}, {}},
      {"/D:20", {}, {}, {}},    // no protocol: the menu asks
      {"/D:X", {}, {}, {}},
      {"/D:", {}, {}, {}},
      {"/D:2.5", {}, {}, {}},
      {"/F:SITE1", {}, "SITE1", {}},  // no point: the current suffix
      {"/F:", {}, {}, {}},
  };
  for (const Case& c : cases) {
    const CommandLine got = ParseCommandLine(c.line);
    EXPECT_EQ(got.protocol, c.protocol) << c.line;
    EXPECT_EQ(got.data_file, c.name) << c.line;
    EXPECT_EQ(got.suffix, c.suffix) << c.line;
  }
}

}  // namespace
}  // namespace hemis
