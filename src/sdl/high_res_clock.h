// The high-resolution counter in microseconds, for the frame clock and for
// timing how long a picture takes to reach the display.
#pragma once
#include <SDL.h>

#include <cstdint>

namespace glimdra::sdl {

// Counter ticks to microseconds without overflowing for long runs.
inline uint64_t CounterMicroseconds(Uint64 count) {
  const Uint64 frequency = SDL_GetPerformanceFrequency();
  return count / frequency * 1000000 + count % frequency * 1000000 / frequency;
}

inline uint64_t NowMicroseconds() { return CounterMicroseconds(SDL_GetPerformanceCounter()); }

}  // namespace glimdra::sdl
