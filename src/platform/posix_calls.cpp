/*
 * Gives callers one behaviour for renaming, local time and raw standard output, whichever system's
 * call does the work.
 */
#include "platform/posix_calls.h"

#include <cstdio>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <windows.h>
#endif

namespace glimdra {

int RenameOver(const char* from, const char* to) {
#ifdef _WIN32
  return MoveFileExA(from, to, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) ? 0 : -1;
#else
  return std::rename(from, to);
#endif
}

std::tm* LocalTime(const std::time_t* when, std::tm* result) {
#ifdef _WIN32
  // Windows takes these arguments in the opposite order.
  return localtime_s(result, when) == 0 ? result : nullptr;
#else
  return localtime_r(when, result);
#endif
}

void UseBinaryStandardOutput() {
#ifdef _WIN32
  // Text already buffered must leave under the old mode.
  std::fflush(stdout);
  _setmode(_fileno(stdout), _O_BINARY);
#endif
}

}  // namespace glimdra
