// Level pack files that cannot be used as they are: a folder, a FIFO or a
// device where a pack is named, a file past the size limit, a pack the
// player made read-only. Each is told with the file and the reason, at once,
// and the file stays as it was.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "gamedata/level_pack_file.h"
#include "gamedata/levels.h"
#include "platform/posix_calls.h"
#include "support/test_support.h"

namespace glimdra {
namespace {

namespace fs = std::filesystem;

#ifndef _WIN32  // FIFOs, devices and modes of POSIX systems

std::string Contents(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(LevelPackFileFaultsTest, APackThatCannotBeReadIsToldAtOnce) {
  const struct {
    const char* what;
    std::function<void()> arrange;
    const char* path;
    std::string error;
  } cases[] = {
      {"a folder", [] { fs::create_directory("folder.pack"); }, "folder.pack",
       "folder.pack: is a folder, not a level pack"},
      {"a FIFO with no writer", [] { ASSERT_EQ(mkfifo("fifo.pack", 0644), 0); }, "fifo.pack",
       "fifo.pack: cannot be read (not a regular file)"},
      {"an endless device", [] {}, "/dev/zero", "/dev/zero: cannot be read (not a regular file)"},
      {"a file past the limit",
       [] {
         std::ofstream("huge.pack");
         fs::resize_file("huge.pack", MaxPackFileSize + 1);
       },
       "huge.pack", "huge.pack: larger than 4 MB, not a level pack"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    testing::TempFolder folder;
    c.arrange();
    PackReadResult result;
    std::string error;
    bool missing = true;
    EXPECT_FALSE(ReadLevelPackFile(c.path, result, error, &missing));
    EXPECT_FALSE(missing);
    EXPECT_EQ(error, c.error);
  }
}

// Saved by the editor, a pack the player made read-only is refused, even
// for root, and stays byte for byte.
TEST(LevelPackFileFaultsTest, AReadOnlyPackIsNotReplaced) {
  testing::TempFolder folder;
  const std::vector<LevelText> levels = BuiltInLevels();
  std::string error;
  ASSERT_TRUE(SaveLevelPackFile("nine.pack", levels, error)) << error;
  std::vector<LevelText> changed = levels;
  changed.pop_back();
  const std::string before = Contents("nine.pack");
  fs::permissions("nine.pack", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  EXPECT_FALSE(SaveLevelPackFile("nine.pack", changed, error));
  EXPECT_EQ(error, "nine.pack: cannot be written (the file is read-only)");
  EXPECT_EQ(Contents("nine.pack"), before);
}

#endif

}  // namespace
}  // namespace glimdra
