// The lock the copies of the game take around a shared file: one holder at a
// time, nothing left in the folder once it is let go, and a lock that cannot
// be made told with its file and reason.
#include "platform/file_lock.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <thread>

#include "support/test_support.h"

namespace glimdra {
namespace {

namespace fs = std::filesystem;

TEST(FileLockTest, OneHolderAtATimeAndNothingLeftBehind) {
  testing::TempFolder folder;
  std::string error;
  const std::string file = folder.At("one.cfg");
  FileLock first;
  ASSERT_TRUE(first.Acquire(file, error)) << error;
  EXPECT_TRUE(fs::exists(file + ".lock"));
  // A second holder (its own open of the lock file, as another copy of the
  // game would have) waits until the first lets go.
  std::atomic<bool> secondHolds{false};
  std::thread second([&secondHolds, &file] {
    std::string failure;
    FileLock lock;
    if (lock.Acquire(file, failure)) secondHolds = true;
  });
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  EXPECT_FALSE(secondHolds);
  first.Release();
  second.join();
  EXPECT_TRUE(secondHolds);
  EXPECT_FALSE(fs::exists(file + ".lock"));
  EXPECT_TRUE(fs::is_empty(folder.Path()));
}

TEST(FileLockTest, ALockThatCannotBeMadeIsTold) {
  testing::TempFolder folder;
  std::string error;
  FileLock lock;
  EXPECT_FALSE(lock.Acquire(folder.At("none/one.cfg"), error));
  EXPECT_FALSE(lock.Held());
  EXPECT_EQ(error, "cannot lock '" + folder.At("none/one.cfg.lock") + "': No such file or directory");
}

}  // namespace
}  // namespace glimdra
