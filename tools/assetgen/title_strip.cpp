#include "title_strip.h"

#include <cstdlib>

namespace glimdra::art {
namespace {

void Disc(Surface& p, int cx, int cy, int r, uint8_t fill, uint8_t rim) {
  for (int y = cy - r; y <= cy + r; ++y)
    for (int x = cx - r; x <= cx + r; ++x) {
      const int d2 = (x - cx) * (x - cx) + (y - cy) * (y - cy);
      if (d2 <= r * r) PutPixel(p, x, y, d2 >= (r - 1) * (r - 1) ? rim : fill);
    }
}

}  // namespace

void FillSky(Surface& picture) {
  for (int32_t y = 0; y < picture.Height; ++y)
    for (int32_t x = 0; x < picture.Width; ++x)
      picture.Row(y)[x] = static_cast<uint8_t>(112 + (y * 6) / picture.Height);
}

void DrawTitleStrip(Surface& p) {
  FillBlock(p, 425, 0, 215, 28, 17);
  FillBlock(p, 426, 1, 154, 26, 67);
  OutlineBlock(p, 425, 0, 156, 28, 16);
  Disc(p, 596, 13, 12, 216, 16);  // minimise
  FillBlock(p, 590, 16, 13, 3, 16);
  Disc(p, 625, 13, 12, 93, 16);  // close
  for (int i = -4; i <= 4; ++i) {
    PutPixel(p, 625 + i, 13 + i, 31);
    PutPixel(p, 625 + i, 13 - i, 31);
  }
}

}  // namespace glimdra::art
