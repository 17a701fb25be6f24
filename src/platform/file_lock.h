// One copy of the game at a time: an advisory lock that the copies take
// before they read, merge and rewrite a file they share. The lock lives in a
// file of its own beside the shared one ("one.cfg.lock"), made when taken and
// removed when let go, so that a folder holds nothing new between saves.
#pragma once
#include <chrono>
#include <functional>
#include <string>

namespace glimdra {

// How long Acquire waits for another copy before it gives up. A living copy
// holds the lock for the few milliseconds of a save; one stopped in the
// middle of a save (or hung) would otherwise hold every other copy forever.
constexpr std::chrono::milliseconds DefaultLockWaitLimit{10000};

// Told once when Acquire has waited longer than a save takes:
// "another copy of the game is saving 'FILE'; waiting".
using LockWaitListener = std::function<void(const std::string& message)>;

class FileLock {
 public:
  FileLock() = default;
  ~FileLock() { Release(); }
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;

  // Waits until this process holds the lock on `file` (the lock file is
  // `file` + ".lock"), at most `limit`; `waiting` is told when the wait
  // lasts longer than a save takes. On failure `error` is "cannot lock 'X.lock': REASON" and errno
  // says why: ETIMEDOUT when another copy held it all that time. The lock
  // file is only ever a regular file of its own: a link in its place (even
  // one to nothing) or a folder, FIFO or device is refused, never followed
  // or made.
  bool Acquire(const std::string& file, std::string& error, const LockWaitListener& waiting = nullptr,
               std::chrono::milliseconds limit = DefaultLockWaitLimit);
  // Removes the lock file and lets the lock go; nothing when none is held.
  void Release();
  bool Held() const { return held_; }

 private:
  std::string path_;
  bool held_ = false;
#ifdef _WIN32
  void* handle_ = nullptr;
#else
  int fd_ = -1;
#endif
};

}  // namespace glimdra
