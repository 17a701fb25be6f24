#include "gfx/dissolve.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "base/random.h"
#include "base/window_host.h"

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
  // Both surfaces are 640 x 400 in the game; others are not written past.
  const int32_t width = std::min(source.Width, destination.Width);
  const int32_t height = std::min(source.Height, destination.Height);
  // Addressed by hand: this loop touches every pixel of the screen, and a
  // sanitized build would otherwise call Row twice for each.
  const uint8_t* const from = source.Pixels.data();
  uint8_t* const to = destination.Pixels.data();
  const size_t fromWidth = static_cast<size_t>(source.Width),
               toWidth = static_cast<size_t>(destination.Width);
  for (int32_t pass = 0; pass < 4; ++pass) {
    for (int32_t k = 1; k <= DissolveBlocks; ++k) {
      const int32_t v = order[k];
      const int32_t c = 2 * (v % BlockColumns) + PassColumn[pass];
      const int32_t r = 2 * (v / BlockColumns) + PassRow[pass];
      if (c < width && r < height) {
        const auto row = static_cast<size_t>(r), column = static_cast<size_t>(c);
        to[row * toWidth + column] = from[row * fromWidth + column];
      }
      if (k % StepsPerRepaint == 0) Host().Repaint();
    }
  }
}

}  // namespace glimdra
