// The one shared random generator of the game. It is the classic 32-bit
// linear congruential generator of the Pascal run-time libraries: a seed that
// starts at 0, is stepped as seed * 134775813 + 1, and scaled into 0..n-1 by
// the high half of seed * n. Replays depend on this exact sequence.
#pragma once
#include <cstdint>

namespace glimdra {

extern uint32_t RandSeed;

// A uniform integer 0 <= r < n; 0 when n <= 0 (the sequence still advances).
int32_t Random(int32_t n);

// Seeds the generator from the wall clock, as the window's creation does.
void Randomize();
// The seed Randomize would use now; a recorded run keeps it.
uint32_t ClockSeed();

}  // namespace glimdra
