#include "lib/fnmaj.h"

#include <gtest/gtest.h>

namespace qx {
namespace {

TEST(FnmajTest, RaisesCodes97To126Only) {
  EXPECT_EQ(FNMAJ("a~z"), "A^Z");
  EXPECT_EQ(FNMAJ("Ab1"), "AB1");
  EXPECT_EQ(FNMAJ("{|}"), "[\\]");
  EXPECT_EQ(FNMAJ(""), "");
  EXPECT_EQ(FNMAJ("\x82t\xE9"), "\x82T\xE9");  // accented letters stay
}

}  // namespace
}  // namespace qx
