#include "platform/atomic_file.h"

#include <dirent.h>
#include <fcntl.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <utility>

#include "platform/posix_calls.h"

namespace glimdra {

namespace {

constexpr const char* TemporaryMark = ".tmp-";
constexpr size_t TemporaryTail = 6;  // mkstemp's "XXXXXX"

// Not in the module registry (platform has no modules): who hears of a
// replaced file (the page's storage, which keeps it) is the process's,
// installed once and kept through every game.
ReplacedFileListener& Listener() {
  static ReplacedFileListener listener;
  return listener;
}

std::string SaveError(const std::string& path, int reason) {
  return "cannot save '" + path + "': " + std::strerror(reason);
}

bool WriteAll(int fd, const std::vector<uint8_t>& bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<size_t>(n);
  }
  return true;
}

// Files get the permissions an ordinary create would give them.
mode_t CreateMode() {
#ifdef __EMSCRIPTEN__
  // Emscripten's umask is its own (0777 until a program sets another), not
  // the system's: a program run by node would make files nobody may read.
  return 0644;
#else
  const mode_t mask = umask(0);
  umask(mask);
  return static_cast<mode_t>(0666 & ~mask);
#endif
}

// The existing file's permissions, so that a private file stays private.
mode_t ModeFor(const std::string& target) {
  struct stat facts {};
  if (stat(target.c_str(), &facts) == 0) return static_cast<mode_t>(facts.st_mode & 07777);
  return CreateMode();
}

std::string FolderOf(const std::string& path) {
  const size_t slash = path.find_last_of("/\\");
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

bool IsTemporaryOf(const std::string& name, const std::string& base) {
  const std::string prefix = base + TemporaryMark;
  if (name.size() != prefix.size() + TemporaryTail || name.compare(0, prefix.size(), prefix) != 0)
    return false;
  for (size_t i = prefix.size(); i < name.size(); ++i) {
    const char ch = name[i];
    const bool letterOrDigit =
        (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9');
    if (!letterOrDigit) return false;
  }
  return true;
}

// Removes what a killed save of `target` left: its own temporary files only,
// and only those old enough that no living save can still be writing them.
// Best effort: a file that will not go is tried again at the next save.
void RemoveStaleTemporaries(const std::string& target) {
  const std::string folder = FolderOf(target);
  const size_t slash = target.find_last_of("/\\");
  const std::string base = slash == std::string::npos ? target : target.substr(slash + 1);
  DIR* listing = opendir(folder.c_str());
  if (!listing) return;
  const std::time_t now = std::time(nullptr);
  while (const dirent* entry = readdir(listing)) {
    const std::string name = entry->d_name;
    if (!IsTemporaryOf(name, base)) continue;
    const std::string path = folder + "/" + name;
    struct stat facts {};
    if (stat(path.c_str(), &facts) == 0 && now - facts.st_mtime >= StaleTemporarySeconds)
      unlink(path.c_str());
  }
  closedir(listing);
}

// Why the player may not have the existing file `target` replaced: errno's
// value and `reason` in words, or 0 when they may (or nothing is there yet). A file the player made
// read-only stays as it is: a rename would go over it, since only the
// folder's permissions govern a rename. The file's mode decides, read for
// the user running the game; root, whom no mode stops, is held to the mode
// too, so that a file no one may write stays unwritten under "sudo" as well.
int RefusalToReplace(const std::string& target, std::string& reason) {
  struct stat facts {};
  if (stat(target.c_str(), &facts) != 0) return 0;
  if (S_ISDIR(facts.st_mode)) {
    reason = std::strerror(EISDIR);
    return EISDIR;
  }
  if (!S_ISREG(facts.st_mode)) {
    reason = "not a regular file";
    return EACCES;
  }
#ifdef _WIN32
  // The read-only attribute, which is what a 0444 mode means there.
  const bool mayWrite = (facts.st_mode & S_IWRITE) != 0;
#else
  const bool mayWrite =
      geteuid() == 0 ? (facts.st_mode & 0222) != 0 : access(target.c_str(), W_OK) == 0 || errno != EACCES;
#endif
  if (mayWrite) return 0;
  reason = "the file is read-only";
  return EACCES;
}

}  // namespace

bool FollowLinks(const std::string& path, std::string& target, std::string& error) {
  target = path;
#ifndef _WIN32  // links are rare there, and saving over one replaces it
  // As many links as the system itself follows before it gives up.
  constexpr int MaxLinks = 40;
  for (int hops = 0;; ++hops) {
    struct stat facts {};
    if (lstat(target.c_str(), &facts) != 0 || !S_ISLNK(facts.st_mode)) return true;
    if (hops == MaxLinks) {
      errno = ELOOP;
      error = SaveError(path, ELOOP);
      return false;
    }
    std::string next(static_cast<size_t>(facts.st_size > 0 ? facts.st_size : 255) + 1, '\0');
    const ssize_t length = readlink(target.c_str(), next.data(), next.size());
    if (length < 0) {
      error = SaveError(path, errno);
      return false;
    }
    next.resize(static_cast<size_t>(length));
    // A relative link is relative to the folder holding it.
    target = next.front() == '/' ? next : FolderOf(target) + "/" + next;
  }
#else
  (void)error;
  return true;
#endif
}

bool ReplaceFileAtomically(const std::string& path, const std::vector<uint8_t>& bytes, std::string& error) {
  std::string target;
  if (!FollowLinks(path, target, error)) return false;
  std::string reason;
  if (const int refusal = RefusalToReplace(target, reason)) {
    error = "cannot save '" + path + "': " + reason;
    errno = refusal;
    return false;
  }
  RemoveStaleTemporaries(target);
  std::string temporary = target + TemporaryMark + "XXXXXX";
  const int fd = mkstemp(temporary.data());
  if (fd < 0) {
    const int failure = errno;
    error = SaveError(path, failure);
    errno = failure;
    return false;
  }
  bool ok = fchmod(fd, ModeFor(target)) == 0 && WriteAll(fd, bytes) && fsync(fd) == 0;
  int failure = errno;
  if (close(fd) != 0 && ok) {
    ok = false;
    failure = errno;
  }
  if (ok && RenameOver(temporary.c_str(), target.c_str()) != 0) {
    ok = false;
    failure = errno;
  }
  if (!ok) {
    unlink(temporary.c_str());
    error = SaveError(path, failure);
    errno = failure;  // the caller may name the reason
    return false;
  }
  if (Listener()) Listener()(path);
  return true;
}

void SetReplacedFileListener(ReplacedFileListener listener) { Listener() = std::move(listener); }

}  // namespace glimdra
