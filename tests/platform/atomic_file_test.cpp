// Replacing a player's file: links followed and kept, the file's mode kept,
// a killed save's leftovers cleared, and every failure told with the file and
// the reason, leaving the folder as it was.
#include "platform/atomic_file.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "platform/posix_calls.h"
#include "support/test_support.h"

#ifdef __linux__
#include <sys/mount.h>
#endif

namespace glimdra {
namespace {

namespace fs = std::filesystem;

#ifndef _WIN32  // Windows saves over a link and has no modes to keep

const std::vector<uint8_t> NewBytes = {'n', 'e', 'w'};

std::string Contents(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::set<std::string> Names(const fs::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename().string());
  return names;
}

void Backdate(const fs::path& path, int seconds) {
  fs::last_write_time(path, fs::last_write_time(path) - std::chrono::seconds(seconds));
}

struct SaveCase {
  const char* what;
  std::function<void(const testing::TempFolder&)> arrange;
  const char* save;  // the path handed to the save, in the folder
  int reason;        // errno of a failed save; 0 when it succeeds
  std::function<void()> check;
  const char* words = nullptr;  // the reason told, when it is not errno's own
};

// The permissions of a file the player made read-only (chmod 444).
constexpr fs::perms ReadOnly = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;

TEST(AtomicFileTest, SavesThroughLinksKeepModesAndTellFailures) {
  const SaveCase cases[] = {
      {"a link: the file it names changes, the link stays",
       [](const testing::TempFolder& f) {
         f.WriteFile("real/one.cfg", {'o', 'l', 'd'});
         fs::create_symlink("real/one.cfg", "one.cfg");
       },
       "one.cfg", 0,
       [] {
         EXPECT_TRUE(fs::is_symlink("one.cfg"));
         EXPECT_EQ(Contents("real/one.cfg"), "new");
         EXPECT_EQ(Names("real"), (std::set<std::string>{"one.cfg"}));
       }},
      {"a chain of links, relative and absolute, to a file in another folder",
       [](const testing::TempFolder& f) {
         f.WriteFile("dotfiles/glimdra.ini", {'o', 'l', 'd'});
         fs::create_directory("config");
         fs::create_symlink(f.Path() + "/dotfiles/glimdra.ini", "config/middle.ini");
         fs::create_symlink("middle.ini", "config/glimdra.ini");
       },
       "config/glimdra.ini", 0,
       [] {
         EXPECT_TRUE(fs::is_symlink("config/glimdra.ini"));
         EXPECT_TRUE(fs::is_symlink("config/middle.ini"));
         EXPECT_EQ(Contents("dotfiles/glimdra.ini"), "new");
         EXPECT_EQ(Names("config"), (std::set<std::string>{"glimdra.ini", "middle.ini"}));
       }},
      {"a link to a file not made yet makes it",
       [](const testing::TempFolder&) { fs::create_symlink("made.pack", "link.pack"); }, "link.pack", 0,
       [] {
         EXPECT_TRUE(fs::is_symlink("link.pack"));
         EXPECT_EQ(Contents("made.pack"), "new");
       }},
      {"a link loop",
       [](const testing::TempFolder&) {
         fs::create_symlink("b.cfg", "a.cfg");
         fs::create_symlink("a.cfg", "b.cfg");
       },
       "a.cfg", ELOOP,
       [] {
         EXPECT_EQ(Names("."), (std::set<std::string>{"a.cfg", "b.cfg"}));
       }},
      // Root passes every permission, so a folder that cannot take the file
      // is one whose name is taken by a file.
      {"a folder that is a file", [](const testing::TempFolder& f) { f.WriteFile("DATA", {1}); },
       "DATA/one.cfg", ENOTDIR, [] { EXPECT_EQ(Contents("DATA"), "\x01"); }},
      {"a missing folder", [](const testing::TempFolder&) {}, "none/one.cfg", ENOENT,
       [] { EXPECT_TRUE(Names(".").empty()); }},
      {"a private file stays private",
       [](const testing::TempFolder& f) {
         f.WriteFile("one.cfg", {'o', 'l', 'd'});
         fs::permissions("one.cfg", fs::perms::owner_read | fs::perms::owner_write);
       },
       "one.cfg", 0,
       [] {
         EXPECT_EQ(fs::status("one.cfg").permissions(), fs::perms::owner_read | fs::perms::owner_write);
         EXPECT_EQ(Contents("one.cfg"), "new");
       }},
      {"a new file gets the mode of an ordinary create", [](const testing::TempFolder&) {}, "new.cfg", 0,
       [] {
         using fs::perms;
         // The test sets the umask to 027.
         EXPECT_EQ(fs::status("new.cfg").permissions(),
                   perms::owner_read | perms::owner_write | perms::group_read);
       }},
      {"a killed save's temporary file goes at the next save; a living save's and other files' stay",
       [](const testing::TempFolder& f) {
         for (const char* name : {"one.cfg", "one.cfg.tmp-Ab12Cd", "one.cfg.tmp-Xy34Zw",
                                  "one.cfg.tmp-long123", "two.cfg.tmp-Ab12Cd", "one.cfg.tmp-Ab1.Cd"})
           f.WriteFile(name, {'o', 'l', 'd'});
         for (const char* name :
              {"one.cfg.tmp-Ab12Cd", "one.cfg.tmp-long123", "two.cfg.tmp-Ab12Cd", "one.cfg.tmp-Ab1.Cd"})
           Backdate(name, StaleTemporarySeconds + 5);
       },
       "one.cfg", 0,
       [] {
         EXPECT_EQ(Names("."), (std::set<std::string>{"one.cfg", "one.cfg.tmp-Xy34Zw", "one.cfg.tmp-long123",
                                                      "two.cfg.tmp-Ab12Cd", "one.cfg.tmp-Ab1.Cd"}));
       }},
      // Read-only by the mode, for root as well, who passes every
      // permission: the rename would go over it, as only the folder's
      // permissions govern a rename.
      {"a file the player made read-only",
       [](const testing::TempFolder& f) {
         f.WriteFile("one.cfg", {'o', 'l', 'd'});
         fs::permissions("one.cfg", ReadOnly);
       },
       "one.cfg", EACCES,
       [] {
         EXPECT_EQ(Contents("one.cfg"), "old");
         EXPECT_EQ(fs::status("one.cfg").permissions(), ReadOnly);
       },
       "the file is read-only"},
      {"a read-only file behind a link",
       [](const testing::TempFolder& f) {
         f.WriteFile("real/one.pack", {'o', 'l', 'd'});
         fs::permissions("real/one.pack", ReadOnly);
         fs::create_symlink("real/one.pack", "one.pack");
       },
       "one.pack", EACCES,
       [] {
         EXPECT_EQ(Contents("real/one.pack"), "old");
         EXPECT_TRUE(fs::is_symlink("one.pack"));
       },
       "the file is read-only"},
      {"a FIFO in the file's place",
       [](const testing::TempFolder&) { ASSERT_EQ(mkfifo("one.ini", 0644), 0); }, "one.ini", EACCES,
       [] { EXPECT_TRUE(fs::is_fifo("one.ini")); }, "not a regular file"},
      {"a folder in the file's place", [](const testing::TempFolder&) { fs::create_directory("one.ini"); },
       "one.ini", EISDIR, [] { EXPECT_TRUE(fs::is_directory("one.ini")); }},
  };
  const mode_t previousMask = umask(027);
  // The page brings its store up to date once for every save that
  // succeeded, never for one that failed.
  std::vector<std::string> told;
  SetReplacedFileListener([&told](const std::string& path) { told.push_back(path); });
  for (const SaveCase& c : cases) {
    SCOPED_TRACE(c.what);
    testing::TempFolder folder;
    c.arrange(folder);
    const std::set<std::string> before = Names(".");
    std::string error;
    told.clear();
    errno = 0;
    const bool saved = ReplaceFileAtomically(c.save, NewBytes, error);
    const int reason = errno;
    EXPECT_EQ(saved, c.reason == 0) << error;
    EXPECT_EQ(told, saved ? std::vector<std::string>{c.save} : std::vector<std::string>{});
    if (c.reason != 0) {
      EXPECT_EQ(reason, c.reason);
      EXPECT_EQ(error, std::string("cannot save '") + c.save +
                           "': " + (c.words ? c.words : std::strerror(c.reason)));
      EXPECT_EQ(Names("."), before);
    }
    c.check();
  }
  SetReplacedFileListener(nullptr);
  umask(previousMask);
}

#ifdef __linux__
// A small file system of its own for the folder, so that it can be full or
// read-only even for root; the case is skipped where mounting is not allowed.
class MountedFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directory("disk");
    if (mount("tmpfs", "disk", "tmpfs", 0, "size=64k") != 0)
      GTEST_SKIP() << "cannot mount a small file system here: " << std::strerror(errno);
    mounted_ = true;
    folder_.WriteFile("disk/one.cfg", {'o', 'l', 'd'});
  }
  void TearDown() override {
    if (mounted_) umount2("disk", MNT_DETACH);
  }
  void ExpectRefused(const std::vector<uint8_t>& bytes, int reason) {
    std::string error;
    EXPECT_FALSE(ReplaceFileAtomically("disk/one.cfg", bytes, error));
    EXPECT_EQ(errno, reason);
    EXPECT_EQ(error, std::string("cannot save 'disk/one.cfg': ") + std::strerror(reason));
    EXPECT_EQ(Contents("disk/one.cfg"), "old");
    EXPECT_EQ(Names("disk"), (std::set<std::string>{"one.cfg"}));  // no temporary file left
  }
  testing::TempFolder folder_;
  bool mounted_ = false;
};

TEST_F(MountedFolderTest, AFullDiskKeepsTheOldFile) {
  ExpectRefused(std::vector<uint8_t>(256 * 1024, 'x'), ENOSPC);
}

TEST_F(MountedFolderTest, AReadOnlyFolderKeepsTheOldFile) {
  ASSERT_EQ(mount("tmpfs", "disk", "tmpfs", MS_REMOUNT | MS_RDONLY, "size=64k"), 0) << std::strerror(errno);
  ExpectRefused(NewBytes, EROFS);
}
#endif

#endif

// On every system, Windows' read-only attribute included: a file the player
// made read-only stays as it is, and the save says why.
TEST(AtomicFileTest, AReadOnlyFileIsNeverReplaced) {
  testing::TempFolder folder;
  folder.WriteFile("one.cfg", {'o', 'l', 'd'});
  const fs::perms readOnly = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
  fs::permissions("one.cfg", readOnly);
  std::string error;
  errno = 0;
  EXPECT_FALSE(ReplaceFileAtomically("one.cfg", {'n', 'e', 'w'}, error));
  EXPECT_EQ(errno, EACCES);
  EXPECT_EQ(error, "cannot save 'one.cfg': the file is read-only");
  fs::permissions("one.cfg", fs::perms::owner_write, fs::perm_options::add);  // so that it can be removed
  std::ifstream in("one.cfg", std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()), "old");
  EXPECT_EQ(std::distance(fs::directory_iterator("."), fs::directory_iterator()), 1);
}

}  // namespace
}  // namespace glimdra
