// A folder under the system's temporary folder for a benchmark's files,
// removed at the end.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <string>

namespace qx::bench {

struct Folder {
  Folder()
      : path(std::filesystem::temp_directory_path() / ("qx-bench-" + std::to_string(getpid()))) {
    std::filesystem::create_directories(path);
  }
  ~Folder() { std::filesystem::remove_all(path); }
  Folder(const Folder&) = delete;
  Folder& operator=(const Folder&) = delete;
  std::filesystem::path path;
};

}  // namespace qx::bench
