// The dissolve: a whole new picture builds up over the visible one, 2 x 2
// blocks in a fixed random order, in four interleaved passes.
#pragma once
#include <array>
#include <cstdint>

#include "gfx/surface.h"

namespace glimdra {

constexpr int32_t DissolveBlocks = 64000;  // 320 x 200 blocks of 2 x 2 pixels

struct GLEFXUnit {
  // Positions 1..64000 hold each block number 0..63999 once; index 0 unused.
  std::array<int32_t, DissolveBlocks + 1> DissolveOrder{};
  int64_t Dissolves = 0;  // dissolves run so far; the replay tool reports it
};
extern GLEFXUnit GLEFX;

// Sattolo's shuffle with the shared generator, run once at start-up before
// the window seeds the generator.
void BuildDissolveOrder();

// Brings `source` onto `destination` (both 640 x 400), repainting the window
// through the host after every 16000 steps: 16 repaints in all.
void Dissolve(const Surface& source, Surface& destination);

}  // namespace glimdra
