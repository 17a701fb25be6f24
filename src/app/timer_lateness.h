// A timer that wakes late (a browser's, by a millisecond or a few depending
// on the browser and the machine's load) is set early by about the longest
// lateness seen lately, and the rest of the wait is waited out exactly. The
// lateness is learnt from the wakes themselves and slowly forgotten, so a
// busy moment costs a little more exact waiting for a while, not forever.
#pragma once
#include <cstdint>

namespace glimdra {

class TimerLateness {
 public:
  static constexpr uint64_t LeastEarlyMicroseconds = 2000;
  static constexpr uint64_t MostEarlyMicroseconds = 8000;
  // Set early by this much more than the lateness seen.
  static constexpr uint64_t MarginMicroseconds = 500;

  // How early the next timer is set, in microseconds.
  uint64_t Earliness() const;
  // A timer due at `due` woke at `now` (microseconds of one clock).
  void Woke(uint64_t due, uint64_t now);

 private:
  uint64_t lateness_ = 2000;
};

}  // namespace glimdra
