// The console's input read from its file descriptor in blocks, as a stream
// buffer that can tell how much it still holds: a program that has its next
// answer in hand is not about to wait, so the console need not write out
// what it printed before taking it (see StreamConsole).
#pragma once

#include <cstddef>
#include <memory>
#include <streambuf>

namespace qx {

class InputBuffer : public std::streambuf {
 public:
  static constexpr std::size_t kCapacity = std::size_t{1} << 16;

  explicit InputBuffer(int fd);
  InputBuffer(const InputBuffer&) = delete;
  InputBuffer& operator=(const InputBuffer&) = delete;

 protected:
  // One read of what is there, up to the capacity; end of input, or a
  // descriptor that cannot be read, is the end of the stream.
  int_type underflow() override;

 private:
  int fd_;
  std::unique_ptr<char[]> bytes_;
};

}  // namespace qx
