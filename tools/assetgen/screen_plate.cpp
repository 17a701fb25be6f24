/*
 * Colours each plate pixel by its distance to the nearest edge, where holes count as outside, so
 * windows get a bevel too.
 */
#include "screen_plate.h"

namespace glimdra::art {

void PaintPlate(Surface& p, int32_t x0, int32_t y0, int32_t w, int32_t h, const Region& shape,
                const Region& holes, const Metal& m) {
  auto solid = [&](int32_t x, int32_t y) { return shape(x, y) && !holes(x, y); };
  for (int32_t y = y0; y < y0 + h; ++y)
    for (int32_t x = x0; x < x0 + w; ++x) {
      if (!solid(x, y)) continue;
      uint8_t c = m.Face;
      // The first match wins, so on thin parts Light beats Dark. The regions are probed up to
      // three pixels beyond the rectangle.
      if (!solid(x - 1, y) || !solid(x + 1, y) || !solid(x, y - 1) || !solid(x, y + 1))
        c = m.Rim;
      else if (!solid(x, y - 2) || !solid(x - 2, y) || !solid(x - 1, y - 1))
        c = m.Light;
      else if (!solid(x, y + 2) || !solid(x + 2, y) || !solid(x + 1, y + 1))
        c = m.Dark;
      else if (!solid(x, y + 3) || !solid(x + 3, y))
        c = m.Shade;
      PutPixel(p, x, y, c);
    }
}

}  // namespace glimdra::art
