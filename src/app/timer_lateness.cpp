#include "app/timer_lateness.h"

#include <algorithm>

namespace glimdra {

uint64_t TimerLateness::Earliness() const {
  return std::clamp(lateness_ + MarginMicroseconds, LeastEarlyMicroseconds, MostEarlyMicroseconds);
}

void TimerLateness::Woke(uint64_t due, uint64_t now) {
  // A wake seconds late (a page in the background) is no timer's slack:
  // it counts as the most that is ever made up.
  const uint64_t late = std::min(now > due ? now - due : 0, MostEarlyMicroseconds);
  // A sixteenth forgotten at every wake: after some forty ticks (2 s) a
  // single late wake counts for a tenth of what it did.
  lateness_ = std::max(late, lateness_ - lateness_ / 16);
}

}  // namespace glimdra
