#include "platform/inputbuffer.h"

#include <unistd.h>

#include <cerrno>

namespace qx {

InputBuffer::InputBuffer(int fd) : fd_(fd), bytes_(new char[kCapacity]) {
  setg(bytes_.get(), bytes_.get(), bytes_.get());
}

InputBuffer::int_type InputBuffer::underflow() {
  if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
  ssize_t n;
  do {
    n = read(fd_, bytes_.get(), kCapacity);
  } while (n < 0 && errno == EINTR);
  if (n <= 0) return traits_type::eof();
  setg(bytes_.get(), bytes_.get(), bytes_.get() + n);
  return traits_type::to_int_type(*gptr());
}

}  // namespace qx
