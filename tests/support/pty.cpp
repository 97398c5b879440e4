#include "tests/support/pty.h"

#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

#include <stdexcept>

namespace qx::test {
namespace {

void Close(int& fd) {
  if (fd >= 0) close(fd);
  fd = -1;
}

}  // namespace

PseudoTerminal::PseudoTerminal() {
  user_ = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
  if (user_ < 0 || grantpt(user_) != 0 || unlockpt(user_) != 0) {
    Close(user_);
    throw std::runtime_error("no pseudo-terminal");
  }
  terminal_ = open(ptsname(user_), O_RDWR | O_NOCTTY | O_CLOEXEC);
  termios t{};
  if (terminal_ < 0 || tcgetattr(terminal_, &t) != 0) {
    Close(terminal_);
    Close(user_);
    throw std::runtime_error("no pseudo-terminal");
  }
  cfmakeraw(&t);
  tcsetattr(terminal_, TCSANOW, &t);
}

PseudoTerminal::~PseudoTerminal() {
  Close(terminal_);
  Close(user_);
}

void PseudoTerminal::Type(const std::string& keys) {
  if (write(user_, keys.data(), keys.size()) != static_cast<ssize_t>(keys.size()))
    throw std::runtime_error("typing on the pseudo-terminal");
}

std::string PseudoTerminal::Written() {
  std::string out;
  pollfd p{user_, POLLIN, 0};
  while (poll(&p, 1, 100) > 0) {
    char buf[512];
    const ssize_t n = read(user_, buf, sizeof buf);
    if (n <= 0) break;
    out.append(buf, static_cast<std::size_t>(n));
  }
  return out;
}

void PseudoTerminal::LetGoOfTerminal() { Close(terminal_); }

void PseudoTerminal::HangUp() { Close(user_); }

}  // namespace qx::test
