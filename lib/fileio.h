// Files on the disk: opening to read, appending a group of lines whole or
// not at all, replacing a file or creating a new one, and the one map from
// every failure of these to its classic error number.
#pragma once

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string_view>

namespace qx {

enum class FileAccess { kRead, kWrite };

// The error number of a file operation on `file` that failed with the
// system's `error` (an errno value): 53 a file to read that is missing,
// 76 a missing folder, 58 a file that must not exist yet, 61 a full disk or
// quota, 64 a name the system refuses, 70 a read-only disk, 75 any other
// refusal (no permission, a folder where the file should be, ...).
int FileErrorNumber(int error, const std::filesystem::path& file, FileAccess access);

// How the bytes of a write reach an open file: the bytes taken, errno set
// when short. The writers take it as their last argument so that tests can
// make a write fail part-way.
using WriteBytes = std::function<std::size_t(std::FILE* file, std::string_view bytes)>;
std::size_t SystemWrite(std::FILE* file, std::string_view bytes);

// A file opened to read; a failure throws its RunTimeError.
std::ifstream OpenForReading(const std::filesystem::path& file);
// The same for a file that may be missing: a stream that is not open when
// no file has that name (any other failure throws).
std::ifstream OpenForReadingIfThere(const std::filesystem::path& file);

// Appends `text` (a direction line and its constraint lines, a step line),
// creating the file when it is missing. Written, flushed and closed before
// the call returns; on any failure the file is cut back to its length
// before the call (or removed when the call made it), so that no part of a
// line stays to merge with the next write, and the error is thrown.
void AppendWhole(const std::filesystem::path& file, std::string_view text,
                 const WriteBytes& write = SystemWrite);
// The same for a file that is there: false, with nothing written or made,
// when no file has that name.
bool AppendToExisting(const std::filesystem::path& file, std::string_view text,
                      const WriteBytes& write = SystemWrite);

// Replaces the file, or makes it, with `text`. The text goes to a temporary
// file in the same folder, renamed over the old one once it is complete, so
// that a failure never leaves half a file or loses the old one.
void ReplaceWhole(const std::filesystem::path& file, std::string_view text,
                  const WriteBytes& write = SystemWrite);

// Creates a file that must not exist yet (error 58 when it does) with
// `text`; a failure while writing removes it again.
void CreateNew(const std::filesystem::path& file, std::string_view text,
               const WriteBytes& write = SystemWrite);

}  // namespace qx
