#include "platform/dirlist.h"

#include <system_error>
#include <utility>

namespace qx {
namespace fs = std::filesystem;

std::vector<std::string> ListFiles(const fs::path& folder) {
  std::vector<std::string> names;
  std::error_code ec;
  fs::directory_iterator it(folder.empty() ? fs::path(".") : folder, ec);
  for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
    std::string name = it->path().filename().string();
    if (name.empty() || name[0] == '.') continue;
    std::error_code type_ec;
    if (!it->is_regular_file(type_ec)) continue;
    names.push_back(std::move(name));
  }
  return names;
}

std::string UpperName(std::string name) {
  for (char& c : name)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
  return name;
}

fs::path ResolveName(const fs::path& folder, const std::string& name) {
  const fs::path exact = folder / name;
  std::error_code ec;
  if (fs::exists(exact, ec)) return exact;
  const std::string wanted = UpperName(name);
  for (const std::string& candidate : ListFiles(folder))
    if (UpperName(candidate) == wanted) return folder / candidate;
  return exact;
}

FolderIndex::FolderIndex(fs::path folder) : folder_(std::move(folder)) {
  for (const std::string& name : ListFiles(folder_)) {
    exact_.insert(name);
    names_.try_emplace(UpperName(name), name);
  }
}

fs::path FolderIndex::Resolve(const std::string& name) {
  if (exact_.contains(name)) return folder_ / name;
  const auto [at, added] = names_.try_emplace(UpperName(name), name);
  if (added) exact_.insert(name);
  return folder_ / at->second;
}

}  // namespace qx
