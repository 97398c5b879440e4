// A disk that fills up, for the tests of what a failed write leaves behind.
#pragma once

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <string_view>

#include "lib/fileio.h"

namespace qx::test {

// A write that takes `room` more bytes, then fails as a full disk does.
inline WriteBytes DiskWithRoomFor(std::size_t room) {
  return [room](std::FILE* file, std::string_view bytes) mutable {
    const std::size_t taken = SystemWrite(file, bytes.substr(0, std::min(room, bytes.size())));
    room -= taken;
    if (taken < bytes.size()) errno = ENOSPC;
    return taken;
  };
}

}  // namespace qx::test
