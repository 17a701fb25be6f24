#include "title_strip.h"

#include "font_render.h"
#include "font_styles.h"
#include "screen_paint.h"

namespace glimdra::art {
namespace {

constexpr uint8_t AmberRamp[] = {217, 218, 219, 220, 221, 222, 223, 14, 15};
constexpr uint8_t RedRamp[] = {88, 89, 90, 91, 92, 93, 94, 95, 12};

// The band's left end leans in, like a tab hanging from the top edge.
int32_t BandLeft(int32_t y) { return StripLeft + (y * 7) / StripBottom; }

void DrawBand(Surface& p) {
  for (int32_t y = 0; y <= StripBottom; ++y) {
    const int32_t left = BandLeft(y);
    for (int32_t x = left; x <= CloseRight; ++x) {
      uint8_t c = y < 3 ? 22 : (y < 14 ? 20 : 19);
      if (y == 1) c = 24;
      if (y == StripBottom - 1) c = 17;
      if (y == StripBottom || x == left) c = 16;
      if (x == left + 1 && y > 0 && y < StripBottom) c = 23;
      p.Row(y)[x] = c;
    }
  }
  // A thin cyan accent line under the logo.
  for (int32_t x = BandLeft(23) + 3; x <= 578; ++x) p.Row(23)[x] = 154;
  // The grip: raised dots that invite a drag.
  for (int32_t gy = 6; gy <= 18; gy += 3)
    for (int32_t gx = 436; gx <= 442; gx += 3) {
      PutPixel(p, gx, gy, 25);
      PutPixel(p, gx + 1, gy + 1, 16);
    }
  // The divider between the logo band and the buttons (column 581).
  for (int32_t y = 2; y < StripBottom; ++y) {
    PutPixel(p, 580, y, 17);
    PutPixel(p, 581, y, 23);
  }
}

void DrawButtons(Surface& p) {
  GlossyDisc(p, 596, 13, 12, AmberRamp, 9, 16);
  FillBlock(p, 589, 16, 15, 4, 16);  // the minimise sign, with its rim
  FillBlock(p, 590, 17, 13, 2, 31);
  GlossyDisc(p, 625, 13, 12, RedRamp, 9, 16);
  for (int32_t i = -5; i <= 5; ++i)
    for (int32_t t = -1; t <= 1; ++t) {
      PutPixel(p, 625 + i + t, 13 + i, 16);
      PutPixel(p, 625 + i + t, 13 - i, 16);
    }
  for (int32_t i = -4; i <= 4; ++i)
    for (int32_t t = 0; t <= 1; ++t) {
      PutPixel(p, 625 + i + t - 1, 13 + i, 31);
      PutPixel(p, 625 + i + t - 1, 13 - i, 31);
    }
}

}  // namespace

void DrawScreenBorder(Surface& p) {
  const uint8_t rows[BorderWidth] = {16, 22, 18};
  for (int32_t k = 0; k < BorderWidth; ++k) {
    FillBlock(p, k, k, p.Width - 2 * k, 1, rows[k]);
    FillBlock(p, k, p.Height - 1 - k, p.Width - 2 * k, 1, rows[k]);
    FillBlock(p, k, k, 1, p.Height - 2 * k, rows[k]);
    FillBlock(p, p.Width - 1 - k, k, 1, p.Height - 2 * k, rows[k]);
  }
}

void DrawTitleStrip(Surface& p) {
  DrawBand(p);
  PaintText(p, 450, 5, "Glimdra II", LetterSize::Small, 12, GoldLetters(), false);
  DrawButtons(p);
}

}  // namespace glimdra::art
