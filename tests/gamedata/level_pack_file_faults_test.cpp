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
  // In each case's own folder; PATH in the message stands for the pack's path.
  const struct {
    const char* what;
    std::function<void(const testing::TempFolder&)> arrange;
    const char* name;
    std::string error;
  } cases[] = {
      {"a folder", [](const testing::TempFolder& f) { fs::create_directory(f.At("folder.pack")); },
       "folder.pack", "PATH: is a folder, not a level pack"},
      {"a FIFO with no writer",
       [](const testing::TempFolder& f) { ASSERT_EQ(mkfifo(f.At("fifo.pack").c_str(), 0644), 0); },
       "fifo.pack", "PATH: cannot be read (not a regular file)"},
      {"an endless device", [](const testing::TempFolder&) {}, "/dev/zero",
       "PATH: cannot be read (not a regular file)"},
      {"a file past the limit",
       [](const testing::TempFolder& f) {
         std::ofstream(f.At("huge.pack"));
         fs::resize_file(f.At("huge.pack"), MaxPackFileSize + 1);
       },
       "huge.pack", "PATH: larger than 4 MB, not a level pack"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    testing::TempFolder folder;
    c.arrange(folder);
    const std::string path = c.name[0] == '/' ? std::string(c.name) : folder.At(c.name);
    std::string expected = c.error;
    expected.replace(0, 4, path);
    PackReadResult result;
    std::string error;
    bool missing = true;
    EXPECT_FALSE(ReadLevelPackFile(path, result, error, &missing));
    EXPECT_FALSE(missing);
    EXPECT_EQ(error, expected);
  }
}

// Saved by the editor, a pack the player made read-only is refused, even
// for root, and stays byte for byte.
TEST(LevelPackFileFaultsTest, AReadOnlyPackIsNotReplaced) {
  testing::TempFolder folder;
  const std::string pack = folder.At("nine.pack");
  const std::vector<LevelText> levels = BuiltInLevels();
  std::string error;
  ASSERT_TRUE(SaveLevelPackFile(pack, levels, error)) << error;
  std::vector<LevelText> changed = levels;
  changed.pop_back();
  const std::string before = Contents(pack);
  fs::permissions(pack, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  EXPECT_FALSE(SaveLevelPackFile(pack, changed, error));
  EXPECT_EQ(error, pack + ": cannot be written (the file is read-only)");
  EXPECT_EQ(Contents(pack), before);
}

#endif

}  // namespace
}  // namespace glimdra
