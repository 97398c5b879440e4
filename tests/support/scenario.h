// Running a program as a user would from a script: a fresh folder, a
// scripted standard input, and what it printed and left behind.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace qx::test {

struct RunResult {
  int status = -1;  // exit status, or 128 + signal
  std::string out;  // standard output
  std::string err;  // standard error
};

struct RunOptions {
  std::vector<std::string> args;
  std::filesystem::path cwd;               // default: the current folder
  std::map<std::string, std::string> env;  // added to the environment
  int timeout_seconds = 30;                // the program is killed after this
};

// Runs `program` with `input` as its standard input. QX_NO_PAUSE=1 is set
// unless options.env says otherwise.
RunResult Run(const std::string& program, const std::string& input,
              const RunOptions& options = {});

// A temporary folder, removed with its content when the object goes.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

std::string ReadFile(const std::filesystem::path& file);
void WriteFile(const std::filesystem::path& file, const std::string& content);

// The lines of a text (LF or CR LF ends), without their ends.
std::vector<std::string> Lines(const std::string& text);

}  // namespace qx::test
