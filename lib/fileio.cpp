#include "lib/fileio.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <optional>
#include <system_error>
#include <utility>

#include "platform/stdiofile.h"
#include "lib/runtimeerror.h"

namespace qx {
namespace fs = std::filesystem;
namespace {

// errno after a failure that should have set it; a silent one is an I/O
// fault like any other.
int LastError() { return errno != 0 ? errno : EIO; }

bool FolderExists(const fs::path& file) {
  std::error_code ec;
  return !file.has_parent_path() || fs::is_directory(file.parent_path(), ec);
}

[[noreturn]] void Throw(int error, const fs::path& file, FileAccess access) {
  throw RunTimeError(FileErrorNumber(error, file, access));
}

File Open(const fs::path& file, const char* mode) {
  errno = 0;
  File f(std::fopen(file.c_str(), mode));
  if (!f) Throw(LastError(), file, FileAccess::kWrite);
  return f;
}

// Writes all of `text`, flushes and closes, checking each: the errno of
// the first failure, or 0 when everything reached the file.
int WriteAndClose(File file, std::string_view text, const WriteBytes& write) {
  errno = 0;
  int failure = 0;
  if (write(file.get(), text) != text.size() || std::fflush(file.get()) != 0)
    failure = LastError();
  if (std::fclose(file.release()) != 0 && failure == 0) failure = LastError();
  return failure;
}

// The file opened to append, made when it is missing: the file, whether
// it was there before, and its length then. Unbuffered, so that each write
// of the text goes to the system as it stands.
struct Appending {
  File file;
  bool existed = false;
  off_t length = 0;
};

// Nothing when the file is missing and `create` is false.
std::optional<Appending> OpenToAppend(const fs::path& path, bool create) {
  errno = 0;
  Appending a;
  constexpr int kAppend = O_WRONLY | O_APPEND | O_CLOEXEC;
  int fd = open(path.c_str(), kAppend);
  a.existed = fd >= 0;
  if (fd < 0 && errno == ENOENT) {
    if (!create) return std::nullopt;
    fd = open(path.c_str(), kAppend | O_CREAT | O_EXCL, 0666);
    // Made by someone else in between: appended to as it is.
    if (fd < 0 && errno == EEXIST) a.existed = (fd = open(path.c_str(), kAppend)) >= 0;
  }
  if (fd < 0) Throw(LastError(), path, FileAccess::kWrite);
  struct stat st{};
  if (fstat(fd, &st) == 0) a.file.reset(fdopen(fd, "a"));
  if (!a.file) {
    const int error = LastError();
    close(fd);
    Throw(error, path, FileAccess::kWrite);
  }
  std::setvbuf(a.file.get(), nullptr, _IONBF, 0);
  a.length = st.st_size;
  return a;
}

// Writes the text to the file opened for it, cutting the file back (or
// removing it) when that fails.
void AppendTo(Appending a, const fs::path& file, std::string_view text, const WriteBytes& write) {
  if (const int failure = WriteAndClose(std::move(a.file), text, write)) {
    std::error_code ec;
    if (a.existed)
      fs::resize_file(file, static_cast<std::uintmax_t>(a.length), ec);
    else
      fs::remove(file, ec);
    Throw(failure, file, FileAccess::kWrite);
  }
}

// A folder opens as a stream, but it is no file to read: its first read
// fails, and it is made now (the reader takes what it brought).
void CheckReadable(std::ifstream& in, const fs::path& file) {
  errno = 0;
  in.peek();
  if (in.bad()) Throw(errno == EISDIR ? EISDIR : LastError(), file, FileAccess::kRead);
  in.clear();
}

}  // namespace

int FileErrorNumber(int error, const fs::path& file, FileAccess access) {
  switch (error) {
    case ENOENT:
    case ENOTDIR:
      return access == FileAccess::kRead && FolderExists(file) ? err::kFileNotFound
                                                               : err::kPathNotFound;
    case EEXIST:
      return err::kFileAlreadyExists;
    case ENOSPC:
    case EDQUOT:
      return err::kDiskFull;
    case ENAMETOOLONG:
    case EINVAL:
      return err::kBadFileName;
    case EROFS:
      return err::kWriteProtected;
    case EACCES:
    case EPERM:
    case EISDIR:
    default:
      return err::kAccessError;
  }
}

std::size_t SystemWrite(std::FILE* file, std::string_view bytes) {
  return std::fwrite(bytes.data(), 1, bytes.size(), file);
}

// (Each stream is made where it is returned: moving one costs more than
// reading a small file.)
std::ifstream OpenForReading(const fs::path& file) {
  errno = 0;
  std::ifstream in(file, std::ios::binary);
  if (!in) Throw(LastError(), file, FileAccess::kRead);
  CheckReadable(in, file);
  return in;
}

std::ifstream OpenForReadingIfThere(const fs::path& file) {
  errno = 0;
  std::ifstream in(file, std::ios::binary);
  if (!in && errno != ENOENT) Throw(LastError(), file, FileAccess::kRead);
  if (in.is_open()) CheckReadable(in, file);
  return in;
}

void AppendWhole(const fs::path& file, std::string_view text, const WriteBytes& write) {
  AppendTo(std::move(*OpenToAppend(file, true)), file, text, write);
}

bool AppendToExisting(const fs::path& file, std::string_view text, const WriteBytes& write) {
  std::optional<Appending> a = OpenToAppend(file, false);
  if (!a) return false;
  AppendTo(std::move(*a), file, text, write);
  return true;
}

void ReplaceWhole(const fs::path& file, std::string_view text, const WriteBytes& write) {
  const fs::path temporary = file.parent_path() / ("." + file.filename().string() + ".new");
  int failure = WriteAndClose(Open(temporary, "wb"), text, write);
  errno = 0;
  if (failure == 0 && std::rename(temporary.c_str(), file.c_str()) != 0) failure = LastError();
  if (failure != 0) {
    std::error_code ec;
    fs::remove(temporary, ec);
    Throw(failure, file, FileAccess::kWrite);
  }
}

void CreateNew(const fs::path& file, std::string_view text, const WriteBytes& write) {
  if (const int failure = WriteAndClose(Open(file, "wbx"), text, write)) {
    std::error_code ec;
    fs::remove(file, ec);
    Throw(failure, file, FileAccess::kWrite);
  }
}

}  // namespace qx
