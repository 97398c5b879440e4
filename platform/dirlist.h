// Folder listing and file-name lookup for names that were case-insensitive
// on the PC.
#pragma once

#include <filesystem>
#include <string>
#include <unordered_map>
#include <unordered_set>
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

// The files of one folder listed once, for the many lookups of a run that
// writes file after file into it: ResolveName without a listing per file.
class FolderIndex {
 public:
  explicit FolderIndex(std::filesystem::path folder);
  // As ResolveName. A name given back for a file that is not there yet is
  // taken as made: a later lookup of it in another case finds it.
  std::filesystem::path Resolve(const std::string& name);

 private:
  std::filesystem::path folder_;
  std::unordered_set<std::string> exact_;               // as on the disk
  std::unordered_map<std::string, std::string> names_;  // upper case -> as on the disk
};

}  // namespace qx
