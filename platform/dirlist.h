// Folder listing and file-name lookup for names that were case-insensitive
// on the PC.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace qx {

// The names of the ordinary files in `folder` (no folders, no hidden
// dot-files), in the order the system gives them. A folder that does not
// exist or cannot be read has no files.
std::vector<std::string> ListFiles(const std::filesystem::path& folder);

// ASCII upper case, as the PC listed file names.
std::string UpperName(std::string name);

// The existing file in `folder` whose name equals `name` without regard to
// case (an exact match first), or folder / name when there is none.
std::filesystem::path ResolveName(const std::filesystem::path& folder,
                                  const std::string& name);

}  // namespace qx
