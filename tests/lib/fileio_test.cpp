#include "lib/fileio.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <iterator>

#include "lib/runtimeerror.h"
#include "tests/support/diskfull.h"
#include "tests/support/scenario.h"
#include "tests/support/scripted.h"

namespace qx {
namespace {

namespace fs = std::filesystem;
using test::DiskWithRoomFor;
using test::ErrorNumberOf;
using test::ReadFile;
using test::TempDir;
using test::WriteFile;

TEST(FileErrorTest, OneNumberForEachFailure) {
  TempDir dir;
  const fs::path here = dir / "A.DIR", nowhere = dir / "nodir" / "A.DIR";
  const struct {
    int error;
    fs::path file;
    FileAccess access;
    int number;
  } cases[] = {
      {ENOENT, here, FileAccess::kRead, err::kFileNotFound},
      {ENOENT, nowhere, FileAccess::kRead, err::kPathNotFound},
      {ENOENT, here, FileAccess::kWrite, err::kPathNotFound},
      {ENOTDIR, nowhere, FileAccess::kRead, err::kPathNotFound},
      {ENOENT, "A.DIR", FileAccess::kRead, err::kFileNotFound},  // the working folder
      {EEXIST, here, FileAccess::kWrite, err::kFileAlreadyExists},
      {ENOSPC, here, FileAccess::kWrite, err::kDiskFull},
      {EDQUOT, here, FileAccess::kWrite, err::kDiskFull},
      {ENAMETOOLONG, here, FileAccess::kWrite, err::kBadFileName},
      {EINVAL, here, FileAccess::kRead, err::kBadFileName},
      {EROFS, here, FileAccess::kWrite, err::kWriteProtected},
      {EACCES, here, FileAccess::kRead, err::kAccessError},
      {EPERM, here, FileAccess::kWrite, err::kAccessError},
      {EISDIR, here, FileAccess::kRead, err::kAccessError},
      {EIO, here, FileAccess::kWrite, err::kAccessError},
  };
  for (const auto& c : cases)
    EXPECT_EQ(FileErrorNumber(c.error, c.file, c.access), c.number) << c.error << " " << c.file;
}

// The stream given back reads the file from its first byte; an empty file
// gives no line.
TEST(OpenForReadingTest, ReadsFromTheFirstByte) {
  TempDir dir;
  std::ofstream(dir / "A.DIR", std::ios::binary) << "first\r\nsecond\r\n";
  std::ofstream(dir / "EMPTY.DIR", std::ios::binary);
  std::ifstream in = OpenForReading(dir / "A.DIR");
  std::string line;
  ASSERT_TRUE(std::getline(in, line));
  EXPECT_EQ(line, "first\r");
  std::ifstream empty = OpenForReading(dir / "EMPTY.DIR");
  EXPECT_FALSE(std::getline(empty, line));
}

TEST(FileErrorTest, OpeningToReadNamesTheMissingPart) {
  TempDir dir;
  fs::create_directory(dir / "SUB");
  const struct {
    fs::path file;
    int number;
  } cases[] = {{dir / "NONE.DIR", err::kFileNotFound},
               {dir / "nodir" / "A.DIR", err::kPathNotFound},
               {dir / "SUB", err::kAccessError}};
  for (const auto& c : cases)
    EXPECT_EQ(ErrorNumberOf([&] { OpenForReading(c.file); }), c.number) << c.file;
}

TEST(AppendWholeTest, AFailedAppendLeavesNoPartOfItsLines) {
  TempDir dir;
  const fs::path file = dir / "ORTHEX.DIR";
  WriteFile(file, "first line\r\n");
  EXPECT_EQ(ErrorNumberOf([&] {
              AppendWhole(file, "second line\r\nthird line\r\n", DiskWithRoomFor(15));
            }),
            err::kDiskFull);
  EXPECT_EQ(ReadFile(file), "first line\r\n");
  AppendWhole(file, "second line\r\n");
  EXPECT_EQ(ReadFile(file), "first line\r\nsecond line\r\n");

  const fs::path fresh = dir / "NEW.DIR";  // a file the failed append made is not left
  EXPECT_EQ(ErrorNumberOf([&] { AppendWhole(fresh, "line\r\n", DiskWithRoomFor(2)); }),
            err::kDiskFull);
  EXPECT_FALSE(fs::exists(fresh));
  EXPECT_EQ(ErrorNumberOf([&] { AppendWhole(dir / "nodir" / "A.DIR", "x"); }),
            err::kPathNotFound);
}

// The forms for a file that may be missing: nothing done when it is, the
// usual work and errors when it is there (or a folder has its name).
TEST(IfThereTest, AMissingFileIsNothingAndOthersAsUsual) {
  TempDir dir;
  fs::create_directory(dir / "SUB");
  EXPECT_FALSE(OpenForReadingIfThere(dir / "NONE.DIR").is_open());
  EXPECT_FALSE(AppendToExisting(dir / "NONE.DIR", "line\r\n"));
  EXPECT_FALSE(fs::exists(dir / "NONE.DIR"));
  EXPECT_EQ(ErrorNumberOf([&] { OpenForReadingIfThere(dir / "SUB"); }), err::kAccessError);

  const fs::path file = dir / "A.DIR";
  WriteFile(file, "first\r\n");
  EXPECT_TRUE(AppendToExisting(file, "second\r\n"));
  std::ifstream in = OpenForReadingIfThere(file);
  ASSERT_TRUE(in.is_open());
  std::string line;
  ASSERT_TRUE(std::getline(in, line));
  EXPECT_EQ(line, "first\r");
  EXPECT_EQ(ErrorNumberOf([&] { AppendToExisting(file, "third\r\n", DiskWithRoomFor(2)); }),
            err::kDiskFull);
  EXPECT_EQ(ReadFile(file), "first\r\nsecond\r\n");
}

TEST(ReplaceWholeTest, AFailedWriteKeepsTheOldFileAndNoTemporary) {
  TempDir dir;
  const fs::path file = dir / "RT1.QXD";
  WriteFile(file, "old contents\r\n");
  EXPECT_EQ(ErrorNumberOf([&] { ReplaceWhole(file, "new contents\r\n", DiskWithRoomFor(4)); }),
            err::kDiskFull);
  EXPECT_EQ(ReadFile(file), "old contents\r\n");
  EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1);
  ReplaceWhole(file, "new contents\r\n");
  EXPECT_EQ(ReadFile(file), "new contents\r\n");
}

TEST(CreateNewTest, AnExistingFileIsNeverTouched) {
  TempDir dir;
  const fs::path file = dir / "NEW1.QXD";
  CreateNew(file, "header\r\n");
  EXPECT_EQ(ErrorNumberOf([&] { CreateNew(file, "other\r\n"); }), err::kFileAlreadyExists);
  EXPECT_EQ(ReadFile(file), "header\r\n");
  const fs::path full = dir / "FULL.QXD";
  EXPECT_EQ(ErrorNumberOf([&] { CreateNew(full, "header\r\n", DiskWithRoomFor(3)); }),
            err::kDiskFull);
  EXPECT_FALSE(fs::exists(full));
}

}  // namespace
}  // namespace qx
