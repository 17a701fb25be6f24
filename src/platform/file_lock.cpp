#include "platform/file_lock.h"

#include <cerrno>
#include <cstring>

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace glimdra {

namespace {

std::string LockError(const std::string& path, int reason) {
  return "cannot lock '" + path + "': " + std::strerror(reason);
}

}  // namespace

#ifndef _WIN32

bool FileLock::Acquire(const std::string& file, std::string& error) {
  Release();
  path_ = file + ".lock";
  for (;;) {
    const int fd = open(path_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0) {
      const int failure = errno;
      error = LockError(path_, failure);
      errno = failure;
      return false;
    }
    int locked;
    do {
      locked = flock(fd, LOCK_EX);
    } while (locked != 0 && errno == EINTR);
    if (locked != 0) {
      const int failure = errno;
      close(fd);
      error = LockError(path_, failure);
      errno = failure;
      return false;
    }
    // The holder before us removes the file as it lets go; a lock on a file
    // no longer at the path guards nothing, so take the one there now.
    struct stat held {
    }, named{};
    if (fstat(fd, &held) == 0 && stat(path_.c_str(), &named) == 0 && held.st_dev == named.st_dev &&
        held.st_ino == named.st_ino) {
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

bool FileLock::Acquire(const std::string& file, std::string& error) {
  Release();
  path_ = file + ".lock";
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
    if (!LockFileEx(handle, LOCKFILE_EXCLUSIVE_LOCK, 0, 1, 0, &whole)) {
      CloseHandle(handle);
      errno = EACCES;
      error = LockError(path_, errno);
      return false;
    }
    handle_ = handle;
    held_ = true;
    return true;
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
