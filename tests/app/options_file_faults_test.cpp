// The options file when it cannot be used as it is: larger than the limit
// (or about to be), a FIFO in its place, unreadable, or made read-only by
// the player. Each is told with the file and the reason, and the file is
// never rewritten.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "app/options_file.h"
#include "platform/posix_calls.h"
#include "support/test_support.h"

namespace glimdra {
namespace {

namespace fs = std::filesystem;

#ifndef _WIN32  // FIFOs and modes of POSIX systems

std::string Contents(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(OptionsFileFaultsTest, AFileThatCannotBeUsedIsToldAndKept) {
  const std::string atLimit = "#" + std::string(MaxOptionsFileSize - 2, '-') + "\n";
  const std::string options = "[window]\nscale = 2\n";
  const fs::perms readOnly = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
  const bool root = geteuid() == 0;
  const struct {
    const char* what;
    std::string contents;  // empty: a FIFO
    fs::perms mode;
    bool readable;
    // By the read, or else by the save; empty when both work. PATH stands
    // for the file's path.
    std::string told;
  } cases[] = {
      // Read, but not rewritten into a file the next start would refuse.
      {"a file of exactly the limit", atLimit, fs::perms::owner_read | fs::perms::owner_write, true,
       "cannot save 'PATH': it would be larger than " + std::to_string(MaxOptionsFileSize) + " bytes"},
      {"a file well within it", options, fs::perms::owner_read | fs::perms::owner_write, true, ""},
      {"one byte more", atLimit + " ", fs::perms::owner_read | fs::perms::owner_write, false,
       "cannot read 'PATH': larger than " + std::to_string(MaxOptionsFileSize) + " bytes"},
      {"a FIFO", "", fs::perms::owner_read | fs::perms::owner_write, false,
       "cannot read 'PATH': not a regular file"},
      // Root reads it, but its mode lets no one write it.
      {"a file nobody may read or write", options, fs::perms::none, root,
       root ? "cannot save 'PATH': the file is read-only" : "cannot read 'PATH': Permission denied"},
      {"a file the player made read-only", options, readOnly, true,
       "cannot save 'PATH': the file is read-only"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    testing::TempFolder folder;
    const std::string path = folder.At("glimdra.ini");
    std::string told = c.told;
    if (const size_t at = told.find("PATH"); at != std::string::npos) told.replace(at, 4, path);
    if (c.contents.empty()) {
      ASSERT_EQ(mkfifo(path.c_str(), 0644), 0);
    } else {
      std::ofstream(path, std::ios::binary) << c.contents;
      fs::permissions(path, c.mode);
    }
    std::string text, error;
    EXPECT_EQ(ReadOptionsFile(path, text, error), c.readable) << error;
    EXPECT_EQ(error, c.readable ? "" : told);
    error.clear();
    const bool saved = RememberOption(path, "window", "scale", "3", error);
    EXPECT_EQ(saved, told.empty()) << error;
    EXPECT_EQ(error, told);
    if (c.contents.empty()) {
      EXPECT_TRUE(fs::is_fifo(path));
    } else if (!saved) {
      fs::permissions(path, fs::perms::owner_read, fs::perm_options::add);
      EXPECT_EQ(Contents(path), c.contents);
      EXPECT_EQ(fs::status(path).permissions(), c.mode | fs::perms::owner_read);
    }
  }
}

#endif

}  // namespace
}  // namespace glimdra
