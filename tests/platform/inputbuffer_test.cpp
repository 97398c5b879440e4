#include "platform/inputbuffer.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <istream>
#include <string>

namespace qx {
namespace {

// What one read of a pipe brought is in hand until it is taken; then the
// next read waits for more, and the writer's end closing ends the stream.
TEST(InputBuffer, HoldsWhatOneReadBroughtUntilItIsTaken) {
  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  const std::string first = "RB1001\nZ";
  ASSERT_EQ(write(fds[1], first.data(), first.size()), static_cast<ssize_t>(first.size()));
  InputBuffer buffer(fds[0]);
  std::istream in(&buffer);
  EXPECT_EQ(buffer.in_avail(), 0);  // nothing read yet
  std::string line;
  ASSERT_TRUE(std::getline(in, line));
  EXPECT_EQ(line, "RB1001");
  EXPECT_EQ(buffer.in_avail(), 1);  // the key typed ahead
  EXPECT_EQ(in.get(), 'Z');
  EXPECT_EQ(buffer.in_avail(), 0);
  ASSERT_EQ(write(fds[1], "Q", 1), 1);
  close(fds[1]);
  EXPECT_EQ(in.get(), 'Q');
  EXPECT_EQ(in.get(), std::char_traits<char>::eof());
  close(fds[0]);
}

}  // namespace
}  // namespace qx
