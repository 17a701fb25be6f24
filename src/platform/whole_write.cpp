/*
 * Appends bytes to an open stream by going beneath its buffer to the file descriptor. Earlier
 * buffered output is flushed, the end of the file is noted, and the bytes are written in a loop; a
 * failure part-way cuts the file back to the noted end. Small wrappers hide the differences
 * between the Windows and POSIX calls.
 */
#include "platform/whole_write.h"

#include <cerrno>
#include <cstring>

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

namespace glimdra {

namespace {

#ifdef _WIN32
using Offset = long long;
int FileNumber(std::FILE* file) { return _fileno(file); }
Offset SeekEnd(int fd) { return _lseeki64(fd, 0, SEEK_END); }
// _write takes an unsigned count and returns an int, so a piece is capped at 1 GiB; the caller
// loops for the rest.
long long WriteSome(int fd, const char* data, size_t size) {
  return _write(fd, data, static_cast<unsigned>(size > 1u << 30 ? 1u << 30 : size));
}
bool CutTo(int fd, Offset size) { return _chsize_s(fd, size) == 0 && _lseeki64(fd, size, SEEK_SET) == size; }
#else
using Offset = off_t;
int FileNumber(std::FILE* file) { return fileno(file); }
Offset SeekEnd(int fd) { return lseek(fd, 0, SEEK_END); }
long long WriteSome(int fd, const char* data, size_t size) { return write(fd, data, size); }
// Truncating leaves the file offset where it was, hence the seek back to the new end.
bool CutTo(int fd, Offset size) { return ftruncate(fd, size) == 0 && lseek(fd, size, SEEK_SET) == size; }
#endif

std::string Reason(int error) { return error != 0 ? std::strerror(error) : "nothing could be written"; }

}  // namespace

bool AppendWhole(std::FILE* file, std::string_view bytes, std::string& error) {
  errno = 0;
  if (std::fflush(file) != 0) {
    error = Reason(errno);
    return false;
  }
  const int fd = FileNumber(file);
  if (fd < 0) {
    errno = 0;
    if (std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size() && std::fflush(file) == 0)
      return true;
    error = Reason(errno);
    return false;
  }
  // Taken after the flush, so bytes buffered earlier lie before this point and survive a cut.
  const Offset start = SeekEnd(fd);
  if (start < 0) {
    error = Reason(errno);
    return false;
  }
  // A write may take fewer bytes than asked: of 100, 60 may go first, then 40 from offset 60.
  for (size_t done = 0; done < bytes.size();) {
    errno = 0;
    const long long wrote = WriteSome(fd, bytes.data() + done, bytes.size() - done);
    if (wrote < 0 && errno == EINTR) continue;
    if (wrote <= 0) {
      const int why = errno;
      error = Reason(why);
      // Only this call's bytes are taken back; what was whole stays.
      if (done > 0 && !CutTo(fd, start))
        error += "; the part written could not be taken back (" + Reason(errno) + ")";
      return false;
    }
    done += static_cast<size_t>(wrote);
  }
  return true;
}

}  // namespace glimdra
