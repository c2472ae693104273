/*
 * Checks move_file() in the cases that a plain rename does not settle: a destination that cannot
 * be written and one on another volume.
 */
#include <gtest/gtest.h>

#include "foundation/files.h"
#include "support/temp_folder.h"

namespace sdtapi::test {
namespace {

TEST(MovingFiles, KeepsItsSourceWhenTheDestinationCannotBeWritten) {
  const TempFolder folder;
  write_file("source", "new");
  std::filesystem::create_directory("taken");
  // First a folder is in the way, then the parent folder is missing. Neither may cost the source
  // or leave a partial file.
  EXPECT_FALSE(move_file("source", "taken"));
  EXPECT_FALSE(move_file("source", "missing/file"));
  EXPECT_EQ(read_file("source"), "new");
  EXPECT_EQ(files_in(), (std::set<std::string>{"source", "taken"}));
}

TEST(MovingFiles, ReplacesAFileOnAnotherVolume) {
  const TempFolder folder;
  // On Linux /dev/shm is normally a file system in memory, which a rename cannot cross.
  const TemporaryFile source =
      TemporaryFile::Create("/dev/shm/sdtapi-", std::random_device()(), ".test");
  if (!source) GTEST_SKIP() << "no second volume";
  write_file(source.path(), "new");
  write_file("destination", "old");
  EXPECT_TRUE(move_file(source.path(), "destination"));
  EXPECT_EQ(read_file("destination"), "new");
  EXPECT_EQ(files_in(), std::set<std::string>{"destination"});
  EXPECT_FALSE(std::filesystem::exists(source.path()));
}

}  // namespace
}  // namespace sdtapi::test
