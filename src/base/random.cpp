/*
 * Steps one global seed per draw, so equal seeds and equal calls give equal results.
 */
#include "base/random.h"

#include <chrono>

namespace glimdra {

uint32_t RandSeed = 0;

int32_t Random(int32_t n) {
  RandSeed = RandSeed * 134775813u + 1u;
  if (n <= 0) return 0;
  // The product needs 64 bits: RandSeed 2147483648 with n 10 gives 5.
  return static_cast<int32_t>((static_cast<uint64_t>(RandSeed) * static_cast<uint32_t>(n)) >> 32);
}

uint32_t ClockSeed() {
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  return static_cast<uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
}

void Randomize() { RandSeed = ClockSeed(); }

}  // namespace glimdra
