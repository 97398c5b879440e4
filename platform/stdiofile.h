// A C stdio file that closes itself when its owner goes, also when an error
// interrupts the work. A close whose result matters is done by hand
// (std::fclose(file.release())).
#pragma once

#include <cstdio>
#include <memory>

namespace qx {

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

}  // namespace qx
