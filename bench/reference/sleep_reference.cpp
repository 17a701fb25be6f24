// The machine's own floor for the frame clock: a thread that does nothing
// but sleep 50 ms at a time, at the priority the game's loop asks for. How
// late it wakes is what the machine (its scheduler, a virtual machine's
// host) adds to any tick, whatever the game does.
//
//   glimdra-sleep-reference COUNT
//
// Prints "period reference: median M p99 P max X" in milliseconds, as
// bench/measure_window.sh prints the game's periods.
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <vector>

int main(int argc, char** argv) {
  const long count = argc > 1 ? std::strtol(argv[1], nullptr, 10) : 0;
  if (count < 2) {
    std::fprintf(stderr, "usage: glimdra-sleep-reference COUNT (at least 2)\n");
    return 2;
  }
  setpriority(PRIO_PROCESS, 0, -20);  // as the game's loop; refused without the right, as there
  using Clock = std::chrono::steady_clock;
  std::vector<double> periods;
  Clock::time_point last = Clock::now();
  for (long i = 0; i < count; ++i) {
    std::this_thread::sleep_until(last + std::chrono::milliseconds(50));
    const Clock::time_point now = Clock::now();
    periods.push_back(std::chrono::duration<double, std::milli>(now - last).count());
    last = now;
  }
  std::sort(periods.begin(), periods.end());
  const size_t n = periods.size();
  const double median = n % 2 ? periods[n / 2] : (periods[n / 2 - 1] + periods[n / 2]) / 2;
  const size_t rank = (99 * n + 99) / 100;  // nearest rank
  std::printf("period reference: median %.3f p99 %.3f max %.3f\n", median, periods[rank - 1], periods[n - 1]);
  return 0;
}
