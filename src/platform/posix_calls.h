// The few POSIX file-system and environment calls the game and its tests
// use. On POSIX systems they come from the system headers; on Windows the
// C runtime has most of them under other names, and the rest are made here.
#pragma once

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <ctime>

#ifdef _WIN32
#include <direct.h>
#include <io.h>

#include <cstdlib>
#include <string>

// Windows folders have no permission bits to give.
inline int mkdir(const char* path, int /*mode*/) { return _mkdir(path); }

inline int setenv(const char* name, const char* value, int overwrite) {
  if (!overwrite && std::getenv(name)) return 0;
  return _putenv_s(name, value);
}

inline int unsetenv(const char* name) { return _putenv_s(name, ""); }

// Replaces the trailing "XXXXXX" of `pattern` until a new folder could be made.
inline char* mkdtemp(char* pattern) {
  std::string text = pattern;
  if (text.size() < 6 || text.compare(text.size() - 6, 6, "XXXXXX") != 0) return nullptr;
  static const char letters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
  static unsigned state = static_cast<unsigned>(std::time(nullptr)) ^ static_cast<unsigned>(_getpid());
  for (int attempt = 0; attempt < 100; ++attempt) {
    for (size_t i = text.size() - 6; i < text.size(); ++i) {
      state = state * 1103515245u + 12345u;
      text[i] = letters[(state >> 16) % 36];
    }
    if (_mkdir(text.c_str()) == 0) {
      text.copy(pattern, text.size());
      return pattern;
    }
  }
  return nullptr;
}

// A file's only permission on Windows is the read-only flag, which a new file
// of ours never needs.
inline int fchmod(int /*fd*/, mode_t /*mode*/) { return 0; }

inline int fsync(int fd) { return _commit(fd); }

#endif

namespace glimdra {

// Moves `from` over `to`, replacing a file already there in one step, as a
// POSIX rename does; Windows' own rename refuses an existing target.
int RenameOver(const char* from, const char* to);

// The local time of `when`, safe to call from any thread.
std::tm* LocalTime(const std::time_t* when, std::tm* result);

// Standard output passes bytes unchanged: Windows would turn each "\n" of a
// trace into "\r\n".
void UseBinaryStandardOutput();

}  // namespace glimdra
