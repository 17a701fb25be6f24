#include "platform/file_lock.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <thread>

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include "platform/stop_signals.h"

namespace glimdra {

namespace {

#ifdef _WIN32
std::string LockError(const std::string& path, int reason) {
  return "cannot lock '" + path + "': " + std::strerror(reason);
}
#endif

// The waits between tries: short at first, as a living save ends soon.
std::chrono::milliseconds NextPause(std::chrono::milliseconds pause) {
  return std::min(pause * 2, std::chrono::milliseconds(50));
}

// A save of another copy takes milliseconds: a wait is only told once it
// has lasted longer than any save should.
std::chrono::milliseconds QuietWait(std::chrono::milliseconds limit) {
  return std::min(std::chrono::milliseconds(250), limit / 2);
}

std::string WaitingMessage(const std::string& file) {
  return "another copy of the game is saving '" + file + "'; waiting";
}

std::string HeldTooLong(std::chrono::milliseconds limit) {
  const long long ms = static_cast<long long>(limit.count());
  return "another copy of the game has held it for " +
         (ms % 1000 == 0 ? std::to_string(ms / 1000) + " seconds" : std::to_string(ms) + " ms");
}

}  // namespace

#ifndef _WIN32

bool FileLock::Acquire(const std::string& file, std::string& error, const LockWaitListener& waiting,
                       std::chrono::milliseconds limit) {
  Release();
  path_ = file + ".lock";
  const auto fail = [this, &error](int reason, const std::string& words) {
    error = "cannot lock '" + path_ + "': " + words;
    errno = reason;
    return false;
  };
  const auto start = std::chrono::steady_clock::now();
  std::chrono::milliseconds pause{1};
  bool told = false;
  for (;;) {
    // Never through a link: a dangling one would have the lock make the
    // file it names, anywhere. Not blocking, should a FIFO be in its place.
    const int fd = open(path_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0666);
    if (fd < 0) {
      const int failure = errno;
      return fail(failure,
                  failure == ELOOP ? "it is a symbolic link, not a lock file" : std::strerror(failure));
    }
    struct stat held {
    }, named{};
    if (fstat(fd, &held) != 0) {
      const int failure = errno;
      close(fd);
      return fail(failure, std::strerror(failure));
    }
    if (!S_ISREG(held.st_mode)) {
      close(fd);
      return fail(EACCES, "not a regular file");
    }
    int locked;
    do {
      locked = flock(fd, LOCK_EX | LOCK_NB);
    } while (locked != 0 && errno == EINTR);
    if (locked != 0) {
      const int failure = errno;
      close(fd);
      if (failure != EWOULDBLOCK) return fail(failure, std::strerror(failure));
      const auto waited = std::chrono::steady_clock::now() - start;
      if (!told && waiting && waited >= QuietWait(limit)) {
        waiting(WaitingMessage(file));
        told = true;
      }
      if (waited >= limit) return fail(ETIMEDOUT, HeldTooLong(limit));
      // The game is asked to end: it does not wait on.
      if (StopSignalCaught()) return fail(EINTR, "the game is ending");
      std::this_thread::sleep_for(pause);
      pause = NextPause(pause);
      continue;
    }
    // The holder before us removes the file as it lets go; a lock on a file
    // no longer at the path guards nothing, so take the one there now.
    if (stat(path_.c_str(), &named) == 0 && held.st_dev == named.st_dev && held.st_ino == named.st_ino) {
      fd_ = fd;
      held_ = true;
      return true;
    }
    close(fd);
  }
}

void FileLock::Release() {
  if (!held_) return;
  // Removed while still locked, so that no one can lock it after us and
  // then see it vanish.
  unlink(path_.c_str());
  close(fd_);
  fd_ = -1;
  held_ = false;
}

#else

bool FileLock::Acquire(const std::string& file, std::string& error, const LockWaitListener& waiting,
                       std::chrono::milliseconds limit) {
  Release();
  path_ = file + ".lock";
  const auto start = std::chrono::steady_clock::now();
  std::chrono::milliseconds pause{1};
  bool told = false;
  // Every copy opens it to be deleted on the last close, so it goes away
  // once no copy holds or waits for it. While it is being deleted an open
  // is refused; the next try finds it gone or new.
  for (int attempt = 0;; ++attempt) {
    HANDLE handle = CreateFileA(path_.c_str(), GENERIC_READ | GENERIC_WRITE,
                                FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_ALWAYS,
                                FILE_ATTRIBUTE_NORMAL | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
      const DWORD failure = GetLastError();
      if (failure == ERROR_ACCESS_DENIED && attempt < 500) {
        Sleep(10);
        continue;
      }
      errno = failure == ERROR_PATH_NOT_FOUND || failure == ERROR_FILE_NOT_FOUND ? ENOENT : EACCES;
      error = LockError(path_, errno);
      return false;
    }
    OVERLAPPED whole{};
    if (LockFileEx(handle, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &whole)) {
      handle_ = handle;
      held_ = true;
      return true;
    }
    const DWORD failure = GetLastError();
    CloseHandle(handle);
    if (failure != ERROR_LOCK_VIOLATION && failure != ERROR_IO_PENDING) {
      errno = EACCES;
      error = LockError(path_, errno);
      return false;
    }
    const auto waited = std::chrono::steady_clock::now() - start;
    if (!told && waiting && waited >= QuietWait(limit)) {
      waiting(WaitingMessage(file));
      told = true;
    }
    if (waited >= limit) {
      errno = ETIMEDOUT;
      error = "cannot lock '" + path_ + "': " + HeldTooLong(limit);
      return false;
    }
    if (StopSignalCaught()) {
      errno = EINTR;
      error = "cannot lock '" + path_ + "': the game is ending";
      return false;
    }
    Sleep(static_cast<DWORD>(pause.count()));
    pause = NextPause(pause);
  }
}

void FileLock::Release() {
  if (!held_) return;
  OVERLAPPED whole{};
  UnlockFileEx(static_cast<HANDLE>(handle_), 0, 1, 0, &whole);
  CloseHandle(static_cast<HANDLE>(handle_));
  handle_ = nullptr;
  held_ = false;
}

#endif

}  // namespace glimdra
