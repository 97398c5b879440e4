#include "platform/dirlist.h"

#include <gtest/gtest.h>

#include "tests/support/scenario.h"

namespace qx {
namespace {

using test::TempDir;
using test::WriteFile;

// The index finds what ResolveName finds, and the files it gave out since.
TEST(FolderIndex, ResolvesAsResolveNameAndRemembersWhatItGaveOut) {
  TempDir dir;
  WriteFile(dir / "th01.hpg", "");
  WriteFile(dir / "Both.hpg", "");
  WriteFile(dir / "BOTH.HPG", "");
  FolderIndex index(dir.path());
  for (const char* name : {"TH01.HPG", "th01.hpg", "Both.hpg", "BOTH.HPG", "NEW.HPG"})
    EXPECT_EQ(index.Resolve(name), ResolveName(dir.path(), name)) << name;
  // NEW.HPG was given out: it is the file of new.hpg too, before it exists.
  EXPECT_EQ(index.Resolve("new.hpg"), dir / "NEW.HPG");
  EXPECT_EQ(FolderIndex(dir / "missing").Resolve("A.HPG"), dir / "missing" / "A.HPG");
}

}  // namespace
}  // namespace qx
