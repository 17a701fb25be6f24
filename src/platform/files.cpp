#include "platform/files.h"

#include <fcntl.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <memory>

#include "platform/posix_calls.h"

namespace glimdra {

namespace {

// The error number is passed in, so that a caller can save it before a further call changes errno,
// as MakeFolder does.
std::string Failure(const char* what, const std::string& path, int error) {
  return std::string(what) + " '" + path + "': " + std::strerror(error);
}

// A descriptor closed when it goes out of scope.
struct OpenDescriptor {
  int fd;
  ~OpenDescriptor() {
    if (fd >= 0) close(fd);
  }
};

}  // namespace

bool PathExists(const std::string& path) { return access(path.c_str(), F_OK) == 0; }

bool IsFolder(const std::string& path) {
  struct stat info {};
  return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool MakeFolder(const std::string& path, int mode, std::string& error) {
  if (mkdir(path.c_str(), mode) == 0) return true;
  // EEXIST also answers a file in the folder's place. A name stat cannot
  // look at ("C:" on Windows) is taken for the folder it claims to be.
  const int why = errno;
  struct stat info {};
  if (why == EEXIST && (stat(path.c_str(), &info) != 0 || S_ISDIR(info.st_mode))) return true;
  error = Failure("cannot make the folder", path, why);
  return false;
}

bool MakeFolders(const std::string& path, int mode, std::string& error) {
  // From the top down; the first slash of an absolute path starts no folder.
  for (size_t slash = path.find('/', 1);; slash = path.find('/', slash + 1)) {
    // "a/b/c" gives "a", "a/b" and, once no slash is left, the whole path.
    const std::string part = path.substr(0, slash);
    // Only an empty path gives an empty part; it succeeds and makes nothing.
    if (!part.empty() && !MakeFolder(part, mode, error)) return false;
    if (slash == std::string::npos) return true;
  }
}

std::string ResolvedPath(const std::string& path) {
  std::error_code error;
  const std::filesystem::path resolved =
      std::filesystem::weakly_canonical(std::filesystem::absolute(path, error), error);
  return error ? path : resolved.string();
}

FileRead ReadWholeFile(const std::string& path, size_t maxBytes) {
  FileRead read;
  auto fail = [&read, &path](int reason) {
    // A file in the place of one of its folders leaves no room for it either.
    read.Missing = reason == ENOENT || reason == ENOTDIR;
    read.Error = Failure("cannot read", path, reason);
    return read;
  };
#ifdef _WIN32
  // Windows opens no folder as a file and gives "Permission denied" for one.
  if (IsFolder(path)) return fail(EISDIR);
  const OpenDescriptor file{open(path.c_str(), O_RDONLY | O_BINARY)};
#else
  // Not blocking, so that the open of a FIFO with no writer returns at once;
  // only a regular file is read past it.
  const OpenDescriptor file{open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)};
#endif
  if (file.fd < 0) return fail(errno);
  struct stat facts {};
  if (fstat(file.fd, &facts) != 0) return fail(errno);
  if (S_ISDIR(facts.st_mode)) return fail(EISDIR);
  if (!S_ISREG(facts.st_mode)) {
    read.Error = "cannot read '" + path + "': not a regular file";
    return read;
  }
  // The size is only a hint: a file may grow while it is read, and some
  // (those of /proc) tell none. One byte past the limit tells a file too large.
  if (facts.st_size > 0)
    read.Bytes.reserve(std::min<uint64_t>(static_cast<uint64_t>(facts.st_size), maxBytes));
  char buffer[65536];
  for (;;) {
    size_t want = sizeof buffer;
    if (maxBytes != NoSizeLimit) want = std::min(want, maxBytes - read.Bytes.size() + 1);
    const ssize_t got = ::read(file.fd, buffer, static_cast<unsigned>(want));
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return fail(errno);
    if (got == 0) break;
    read.Bytes.append(buffer, static_cast<size_t>(got));
    if (read.Bytes.size() > maxBytes) {
      read.Bytes.resize(maxBytes);
      read.TooLarge = true;
      read.Error = "cannot read '" + path + "': larger than " + std::to_string(maxBytes) + " bytes";
      return read;
    }
  }
  read.Ok = true;
  return read;
}

std::string FailureReason(const std::string& message) {
  const size_t end = message.rfind("': ");
  return end == std::string::npos ? message : message.substr(end + 3);
}

std::FILE* OpenForAppending(const std::string& path, std::string& error) {
#ifdef _WIN32
  std::FILE* file = std::fopen(path.c_str(), "ab");
  if (!file) error = Failure("cannot write", path, IsFolder(path) ? EISDIR : errno);
  return file;
#else
  // Not blocking, so that a FIFO with no reader does not hold the start
  // (its open fails with ENXIO) and one with a reader is refused below.
  const int fd = open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0644);
  const std::string notRegular = "cannot write '" + path + "': not a regular file";
  if (fd < 0) {
    const int reason = errno;
    error = reason == ENXIO ? notRegular : Failure("cannot write", path, reason);
    return nullptr;
  }
  struct stat facts {};
  if (fstat(fd, &facts) != 0) {
    error = Failure("cannot write", path, errno);
    close(fd);
    return nullptr;
  }
  if (!S_ISREG(facts.st_mode)) {
    error = notRegular;
    close(fd);
    return nullptr;
  }
  // Ordinary, waiting writes from here on: a full disk is told, not EAGAIN.
  fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  std::FILE* file = fdopen(fd, "a");
  if (!file) {
    error = Failure("cannot write", path, errno);
    close(fd);
  }
  return file;
#endif
}

bool EmptyFile(std::FILE* file, const std::string& name, std::string& error) {
  // Flushed first, or bytes still in the buffer could be written after the cut.
  if (std::fflush(file) == 0 && ftruncate(fileno(file), 0) == 0) return true;
  error = Failure("cannot empty", name, errno);
  return false;
}

bool SameFile(const std::string& a, const std::string& b) {
  std::error_code error;
  return !a.empty() && !b.empty() && std::filesystem::equivalent(a, b, error) && !error;
}

bool SameFolderAs(const std::string& file, const std::string& folder) {
  std::string parent = std::filesystem::path(file).parent_path().string();
  // A bare "one.cfg" has no parent part, and SameFile answers false for an empty name.
  if (parent.empty()) parent = ".";
  return SameFile(parent, folder);
}

bool IsPlainFileName(const std::string& name) {
  constexpr size_t MaxLength = 200;
  if (name.empty() || name.size() > MaxLength || name == "." || name == "..") return false;
  // Without the cast, bytes from 0x80 up would be negative where char is signed, and UTF-8 names
  // would be refused as control characters.
  for (const char ch : name)
    if (ch == '/' || ch == '\\' || static_cast<unsigned char>(ch) < 0x20 || ch == 0x7f) return false;
  return true;
}

}  // namespace glimdra

namespace glimdra {

bool IsLink(const std::string& path) {
#ifndef _WIN32
  struct stat info {};
  return lstat(path.c_str(), &info) == 0 && S_ISLNK(info.st_mode);
#else
  (void)path;
  return false;
#endif
}

}  // namespace glimdra
