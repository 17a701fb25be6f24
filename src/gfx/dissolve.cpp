#include "gfx/dissolve.h"

#include <utility>

#include "shell/platform.h"
#include "shell/random.h"

namespace glimdra {

GLEFXUnit GLEFX;

namespace {

constexpr int32_t BlockColumns = 320;
constexpr int32_t StepsPerRepaint = 16000;

// Where each pass puts its pixel inside the 2 x 2 block: top left, bottom
// right, bottom left, top right.
constexpr int32_t PassColumn[4] = {0, 1, 0, 1};
constexpr int32_t PassRow[4] = {0, 1, 1, 0};

}  // namespace

void BuildDissolveOrder() {
  auto& order = GLEFX.DissolveOrder;
  for (int32_t i = 1; i <= DissolveBlocks; ++i) order[i] = i - 1;
  for (int32_t i = 1; i <= DissolveBlocks; ++i) {
    const int32_t r = Random(DissolveBlocks - i);
    const int32_t j = DissolveBlocks - r;
    std::swap(order[i], order[j]);
  }
}

void Dissolve(const Surface& source, Surface& destination) {
  ++GLEFX.Dissolves;
  const auto& order = GLEFX.DissolveOrder;
  for (int32_t pass = 0; pass < 4; ++pass) {
    for (int32_t k = 1; k <= DissolveBlocks; ++k) {
      const int32_t v = order[k];
      const int32_t c = 2 * (v % BlockColumns) + PassColumn[pass];
      const int32_t r = 2 * (v / BlockColumns) + PassRow[pass];
      // Both surfaces are 640 x 400 in the game; others are not written past.
      if (c < source.Width && r < source.Height && c < destination.Width && r < destination.Height)
        destination.Row(r)[c] = source.Row(r)[c];
      if (k % StepsPerRepaint == 0) Host().Repaint();
    }
  }
}

}  // namespace glimdra
