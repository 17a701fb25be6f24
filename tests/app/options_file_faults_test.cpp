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

namespace glimdra::sdl {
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
    std::string told;  // by the read, or else by the save; empty when both work
  } cases[] = {
      // Read, but not rewritten into a file the next start would refuse.
      {"a file of exactly the limit", atLimit, fs::perms::owner_read | fs::perms::owner_write, true,
       "cannot save 'glimdra.ini': it would be larger than " + std::to_string(MaxOptionsFileSize) + " bytes"},
      {"a file well within it", options, fs::perms::owner_read | fs::perms::owner_write, true, ""},
      {"one byte more", atLimit + " ", fs::perms::owner_read | fs::perms::owner_write, false,
       "cannot read 'glimdra.ini': larger than " + std::to_string(MaxOptionsFileSize) + " bytes"},
      {"a FIFO", "", fs::perms::owner_read | fs::perms::owner_write, false,
       "cannot read 'glimdra.ini': not a regular file"},
      // Root reads it, but its mode lets no one write it.
      {"a file nobody may read or write", options, fs::perms::none, root,
       root ? "cannot save 'glimdra.ini': the file is read-only"
            : "cannot read 'glimdra.ini': Permission denied"},
      {"a file the player made read-only", options, readOnly, true,
       "cannot save 'glimdra.ini': the file is read-only"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    testing::TempFolder folder;
    if (c.contents.empty()) {
      ASSERT_EQ(mkfifo("glimdra.ini", 0644), 0);
    } else {
      std::ofstream("glimdra.ini", std::ios::binary) << c.contents;
      fs::permissions("glimdra.ini", c.mode);
    }
    std::string text, error;
    EXPECT_EQ(ReadOptionsFile("glimdra.ini", text, error), c.readable) << error;
    EXPECT_EQ(error, c.readable ? "" : c.told);
    error.clear();
    const bool saved = RememberOption("glimdra.ini", "window", "scale", "3", error);
    EXPECT_EQ(saved, c.told.empty()) << error;
    EXPECT_EQ(error, c.told);
    if (c.contents.empty()) {
      EXPECT_TRUE(fs::is_fifo("glimdra.ini"));
    } else if (!saved) {
      fs::permissions("glimdra.ini", fs::perms::owner_read, fs::perm_options::add);
      EXPECT_EQ(Contents("glimdra.ini"), c.contents);
      EXPECT_EQ(fs::status("glimdra.ini").permissions(), c.mode | fs::perms::owner_read);
    }
  }
}

#endif

}  // namespace
}  // namespace glimdra::sdl
