/*
 * Asks the platform's own processor clock and turns its units into seconds as a double.
 */
#include "platform/processor_time.h"

#if defined(_WIN32)
#include <windows.h>
#elif defined(__EMSCRIPTEN__)
#include <ctime>
#else
#include <time.h>
#endif

namespace glimdra {

double ProcessorSeconds() {
#if defined(_WIN32)
  FILETIME created, exited, kernel, user;
  // The call fills all four times, but the first two are moments, not durations, and stay unused;
  // a failure reads as 0 seconds.
  if (!GetProcessTimes(GetCurrentProcess(), &created, &exited, &kernel, &user)) return 0;
  const auto ticks = [](const FILETIME& time) {
    // A high half of 1 with a low half of 0 is 4294967296 ticks, about 429.5 seconds.
    return (static_cast<unsigned long long>(time.dwHighDateTime) << 32) | time.dwLowDateTime;
  };
  return static_cast<double>(ticks(kernel) + ticks(user)) / 1e7;  // 100 ns units
#elif defined(__EMSCRIPTEN__)
  // The page has one thread and no processor clock of its own.
  return static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
#else
  timespec now{};
  if (clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now) != 0) return 0;
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
#endif
}

}  // namespace glimdra
