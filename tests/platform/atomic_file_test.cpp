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
  const char* save;  // the path handed to the save, inside the folder
  int reason;        // errno of a failed save; 0 when it succeeds
  std::function<void(const testing::TempFolder&)> check;
  const char* words = nullptr;  // the reason told, when it is not errno's own
};

// The permissions of a file the player made read-only (chmod 444).
constexpr fs::perms ReadOnly = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;

TEST(AtomicFileTest, SavesThroughLinksKeepModesAndTellFailures) {
  const SaveCase cases[] = {
      {"a link: the file it names changes, the link stays",
       [](const testing::TempFolder& f) {
         f.WriteFile("real/one.cfg", {'o', 'l', 'd'});
         fs::create_symlink("real/one.cfg", f.At("one.cfg"));
       },
       "one.cfg", 0,
       [](const testing::TempFolder& f) {
         EXPECT_TRUE(fs::is_symlink(f.At("one.cfg")));
         EXPECT_EQ(Contents(f.At("real/one.cfg")), "new");
         EXPECT_EQ(Names(f.At("real")), (std::set<std::string>{"one.cfg"}));
       }},
      {"a chain of links, relative and absolute, to a file in another folder",
       [](const testing::TempFolder& f) {
         f.WriteFile("dotfiles/glimdra.ini", {'o', 'l', 'd'});
         fs::create_directory(f.At("config"));
         fs::create_symlink(f.At("dotfiles/glimdra.ini"), f.At("config/middle.ini"));
         fs::create_symlink("middle.ini", f.At("config/glimdra.ini"));
       },
       "config/glimdra.ini", 0,
       [](const testing::TempFolder& f) {
         EXPECT_TRUE(fs::is_symlink(f.At("config/glimdra.ini")));
         EXPECT_TRUE(fs::is_symlink(f.At("config/middle.ini")));
         EXPECT_EQ(Contents(f.At("dotfiles/glimdra.ini")), "new");
         EXPECT_EQ(Names(f.At("config")), (std::set<std::string>{"glimdra.ini", "middle.ini"}));
       }},
      {"a link to a file not made yet makes it",
       [](const testing::TempFolder& f) { fs::create_symlink("made.pack", f.At("link.pack")); }, "link.pack",
       0,
       [](const testing::TempFolder& f) {
         EXPECT_TRUE(fs::is_symlink(f.At("link.pack")));
         EXPECT_EQ(Contents(f.At("made.pack")), "new");
       }},
      {"a link loop",
       [](const testing::TempFolder& f) {
         fs::create_symlink("b.cfg", f.At("a.cfg"));
         fs::create_symlink("a.cfg", f.At("b.cfg"));
       },
       "a.cfg", ELOOP,
       [](const testing::TempFolder& f) {
         EXPECT_EQ(Names(f.Path()), (std::set<std::string>{"a.cfg", "b.cfg"}));
       }},
      // Root passes every permission, so a folder that cannot take the file
      // is one whose name is taken by a file.
      {"a folder that is a file", [](const testing::TempFolder& f) { f.WriteFile("DATA", {1}); },
       "DATA/one.cfg", ENOTDIR,
       [](const testing::TempFolder& f) { EXPECT_EQ(Contents(f.At("DATA")), "\x01"); }},
      {"a missing folder", [](const testing::TempFolder&) {}, "none/one.cfg", ENOENT,
       [](const testing::TempFolder& f) { EXPECT_TRUE(Names(f.Path()).empty()); }},
      {"a private file stays private",
       [](const testing::TempFolder& f) {
         f.WriteFile("one.cfg", {'o', 'l', 'd'});
         fs::permissions(f.At("one.cfg"), fs::perms::owner_read | fs::perms::owner_write);
       },
       "one.cfg", 0,
       [](const testing::TempFolder& f) {
         EXPECT_EQ(fs::status(f.At("one.cfg")).permissions(), fs::perms::owner_read | fs::perms::owner_write);
         EXPECT_EQ(Contents(f.At("one.cfg")), "new");
       }},
      {"a new file gets the mode of an ordinary create", [](const testing::TempFolder&) {}, "new.cfg", 0,
       [](const testing::TempFolder& f) {
         using fs::perms;
         // The test sets the umask to 027.
         EXPECT_EQ(fs::status(f.At("new.cfg")).permissions(),
                   perms::owner_read | perms::owner_write | perms::group_read);
       }},
      {"a killed save's temporary file goes at the next save; a living save's and other files' stay",
       [](const testing::TempFolder& f) {
         for (const char* name : {"one.cfg", "one.cfg.tmp-Ab12Cd", "one.cfg.tmp-Xy34Zw",
                                  "one.cfg.tmp-long123", "two.cfg.tmp-Ab12Cd", "one.cfg.tmp-Ab1.Cd"})
           f.WriteFile(name, {'o', 'l', 'd'});
         for (const char* name :
              {"one.cfg.tmp-Ab12Cd", "one.cfg.tmp-long123", "two.cfg.tmp-Ab12Cd", "one.cfg.tmp-Ab1.Cd"})
           Backdate(f.At(name), StaleTemporarySeconds + 5);
       },
       "one.cfg", 0,
       [](const testing::TempFolder& f) {
         EXPECT_EQ(Names(f.Path()),
                   (std::set<std::string>{"one.cfg", "one.cfg.tmp-Xy34Zw", "one.cfg.tmp-long123",
                                          "two.cfg.tmp-Ab12Cd", "one.cfg.tmp-Ab1.Cd"}));
       }},
      // Read-only by the mode, for root as well, who passes every
      // permission: the rename would go over it, as only the folder's
      // permissions govern a rename.
      {"a file the player made read-only",
       [](const testing::TempFolder& f) {
         f.WriteFile("one.cfg", {'o', 'l', 'd'});
         fs::permissions(f.At("one.cfg"), ReadOnly);
       },
       "one.cfg", EACCES,
       [](const testing::TempFolder& f) {
         EXPECT_EQ(Contents(f.At("one.cfg")), "old");
         EXPECT_EQ(fs::status(f.At("one.cfg")).permissions(), ReadOnly);
       },
       "the file is read-only"},
      {"a read-only file behind a link",
       [](const testing::TempFolder& f) {
         f.WriteFile("real/one.pack", {'o', 'l', 'd'});
         fs::permissions(f.At("real/one.pack"), ReadOnly);
         fs::create_symlink("real/one.pack", f.At("one.pack"));
       },
       "one.pack", EACCES,
       [](const testing::TempFolder& f) {
         EXPECT_EQ(Contents(f.At("real/one.pack")), "old");
         EXPECT_TRUE(fs::is_symlink(f.At("one.pack")));
       },
       "the file is read-only"},
      {"a FIFO in the file's place",
       [](const testing::TempFolder& f) { ASSERT_EQ(mkfifo(f.At("one.ini").c_str(), 0644), 0); }, "one.ini",
       EACCES, [](const testing::TempFolder& f) { EXPECT_TRUE(fs::is_fifo(f.At("one.ini"))); },
       "not a regular file"},
      {"a folder in the file's place",
       [](const testing::TempFolder& f) { fs::create_directory(f.At("one.ini")); }, "one.ini", EISDIR,
       [](const testing::TempFolder& f) { EXPECT_TRUE(fs::is_directory(f.At("one.ini"))); }},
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
    const std::set<std::string> before = Names(folder.Path());
    const std::string save = folder.At(c.save);
    std::string error;
    told.clear();
    errno = 0;
    const bool saved = ReplaceFileAtomically(save, NewBytes, error);
    const int reason = errno;
    EXPECT_EQ(saved, c.reason == 0) << error;
    EXPECT_EQ(told, saved ? std::vector<std::string>{save} : std::vector<std::string>{});
    if (c.reason != 0) {
      EXPECT_EQ(reason, c.reason);
      EXPECT_EQ(error, "cannot save '" + save + "': " + (c.words ? c.words : std::strerror(c.reason)));
      EXPECT_EQ(Names(folder.Path()), before);
    }
    c.check(folder);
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
    fs::create_directory(Disk());
    if (mount("tmpfs", Disk().c_str(), "tmpfs", 0, "size=64k") != 0)
      GTEST_SKIP() << "cannot mount a small file system here: " << std::strerror(errno);
    mounted_ = true;
    folder_.WriteFile("disk/one.cfg", {'o', 'l', 'd'});
  }
  void TearDown() override {
    if (mounted_) umount2(Disk().c_str(), MNT_DETACH);
  }
  std::string Disk() const { return folder_.At("disk"); }
  void ExpectRefused(const std::vector<uint8_t>& bytes, int reason) {
    std::string error;
    const std::string file = Disk() + "/one.cfg";
    EXPECT_FALSE(ReplaceFileAtomically(file, bytes, error));
    EXPECT_EQ(errno, reason);
    EXPECT_EQ(error, "cannot save '" + file + "': " + std::strerror(reason));
    EXPECT_EQ(Contents(file), "old");
    EXPECT_EQ(Names(Disk()), (std::set<std::string>{"one.cfg"}));  // no temporary file left
  }
  testing::TempFolder folder_;
  bool mounted_ = false;
};

TEST_F(MountedFolderTest, AFullDiskKeepsTheOldFile) {
  ExpectRefused(std::vector<uint8_t>(256 * 1024, 'x'), ENOSPC);
}

TEST_F(MountedFolderTest, AReadOnlyFolderKeepsTheOldFile) {
  ASSERT_EQ(mount("tmpfs", Disk().c_str(), "tmpfs", MS_REMOUNT | MS_RDONLY, "size=64k"), 0)
      << std::strerror(errno);
  ExpectRefused(NewBytes, EROFS);
}
#endif

#endif

// On every system, Windows' read-only attribute included: a file the player
// made read-only stays as it is, and the save says why.
TEST(AtomicFileTest, AReadOnlyFileIsNeverReplaced) {
  testing::TempFolder folder;
  folder.WriteFile("one.cfg", {'o', 'l', 'd'});
  const std::string file = folder.At("one.cfg");
  const fs::perms readOnly = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
  fs::permissions(file, readOnly);
  std::string error;
  errno = 0;
  EXPECT_FALSE(ReplaceFileAtomically(file, {'n', 'e', 'w'}, error));
  EXPECT_EQ(errno, EACCES);
  EXPECT_EQ(error, "cannot save '" + file + "': the file is read-only");
  fs::permissions(file, fs::perms::owner_write, fs::perm_options::add);  // so that it can be removed
  std::ifstream in(file, std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()), "old");
  EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), fs::directory_iterator()), 1);
}

}  // namespace
}  // namespace glimdra
