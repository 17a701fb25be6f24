// One copy of the game at a time: an advisory lock that the copies take
// before they read, merge and rewrite a file they share. The lock lives in a
// file of its own beside the shared one ("one.cfg.lock"), made when taken and
// removed when let go, so that a folder holds nothing new between saves.
#pragma once
#include <string>

namespace glimdra {

class FileLock {
 public:
  FileLock() = default;
  ~FileLock() { Release(); }
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;

  // Waits until this process holds the lock on `file` (the lock file is
  // `file` + ".lock"). On failure `error` is "cannot lock 'X.lock': REASON"
  // and errno says why.
  bool Acquire(const std::string& file, std::string& error);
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
