// The lock the copies of the game take around a shared file: one holder at a
// time, nothing left in the folder once it is let go, and a lock that cannot
// be made told with its file and reason.
#include "platform/file_lock.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "platform/posix_calls.h"
#include "support/test_support.h"

namespace glimdra {
namespace {

namespace fs = std::filesystem;

TEST(FileLockTest, OneHolderAtATimeAndNothingLeftBehind) {
  testing::TempFolder folder;
  std::string error;
  FileLock first;
  ASSERT_TRUE(first.Acquire("one.cfg", error)) << error;
  EXPECT_TRUE(fs::exists("one.cfg.lock"));
  // A second holder (its own open of the lock file, as another copy of the
  // game would have) waits until the first lets go.
  std::atomic<bool> secondHolds{false};
  std::thread second([&secondHolds] {
    std::string failure;
    FileLock lock;
    if (lock.Acquire("one.cfg", failure)) secondHolds = true;
  });
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  EXPECT_FALSE(secondHolds);
  first.Release();
  second.join();
  EXPECT_TRUE(secondHolds);
  EXPECT_FALSE(fs::exists("one.cfg.lock"));
  EXPECT_TRUE(fs::is_empty(folder.Path()));
}

TEST(FileLockTest, ALockThatCannotBeMadeIsTold) {
  testing::TempFolder folder;
  std::string error;
  FileLock lock;
  EXPECT_FALSE(lock.Acquire("none/one.cfg", error));
  EXPECT_FALSE(lock.Held());
  EXPECT_EQ(error, "cannot lock 'none/one.cfg.lock': No such file or directory");
}

// Another copy holds the lock and does not let go (stopped in the middle of
// a save): the wait is told once and ends at the limit, naming the lock.
TEST(FileLockTest, AWaitForAnotherCopyIsToldAndBounded) {
  testing::TempFolder folder;
  std::string error;
  FileLock otherCopy;
  ASSERT_TRUE(otherCopy.Acquire("one.cfg", error)) << error;
  std::vector<std::string> told;
  FileLock lock;
  errno = 0;
  EXPECT_FALSE(lock.Acquire(
      "one.cfg", error, [&told](const std::string& message) { told.push_back(message); },
      std::chrono::milliseconds(200)));
  EXPECT_EQ(errno, ETIMEDOUT);
  EXPECT_FALSE(lock.Held());
  EXPECT_EQ(told, std::vector<std::string>{"another copy of the game is saving 'one.cfg'; waiting"});
  EXPECT_EQ(error, "cannot lock 'one.cfg.lock': another copy of the game has held it for 200 ms");
  EXPECT_TRUE(otherCopy.Held());
  otherCopy.Release();
  EXPECT_TRUE(lock.Acquire("one.cfg", error, nullptr, std::chrono::milliseconds(200))) << error;
}

#ifndef _WIN32
// The lock file is only ever a regular file of its own, made where it is
// named: a link in its place (even a dangling one, whose target the lock
// would otherwise make) and a folder or FIFO are refused at once, naming the
// lock file, and left as they were.
TEST(FileLockTest, ALockFileThatIsNoPlainFileIsRefused) {
  const struct {
    const char* what;
    std::function<void()> arrange;
    const char* error;
    std::function<void()> kept;
  } cases[] = {
      {"a link to nothing", [] { fs::create_symlink("made.by.lock", "one.cfg.lock"); },
       "cannot lock 'one.cfg.lock': it is a symbolic link, not a lock file",
       [] { EXPECT_FALSE(fs::exists(fs::symlink_status("made.by.lock"))); }},
      {"a link to a file",
       [] {
         std::ofstream("kept.txt") << "kept";
         fs::create_symlink("kept.txt", "one.cfg.lock");
       },
       "cannot lock 'one.cfg.lock': it is a symbolic link, not a lock file",
       [] { EXPECT_EQ(fs::file_size("kept.txt"), 4u); }},
      {"a folder", [] { fs::create_directory("one.cfg.lock"); }, "cannot lock 'one.cfg.lock': Is a directory",
       [] { EXPECT_TRUE(fs::is_directory("one.cfg.lock")); }},
      {"a FIFO", [] { ASSERT_EQ(mkfifo("one.cfg.lock", 0644), 0); },
       "cannot lock 'one.cfg.lock': not a regular file", [] { EXPECT_TRUE(fs::is_fifo("one.cfg.lock")); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    testing::TempFolder folder;
    c.arrange();
    std::string error;
    FileLock lock;
    EXPECT_FALSE(lock.Acquire("one.cfg", error));
    EXPECT_FALSE(lock.Held());
    EXPECT_EQ(error, c.error);
    c.kept();
    EXPECT_TRUE(fs::exists(fs::symlink_status("one.cfg.lock")));
  }
}
#endif

}  // namespace
}  // namespace glimdra
