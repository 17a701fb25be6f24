// The play screen: the background with the corner plates, the heads-up
// frame drawn over the texts, and the keyboard help shown until the first
// friend is saved.
#include <cstdlib>
#include <utility>

#include "screen_paint.h"
#include "screen_plate.h"
#include "screen_sheets.h"

namespace glimdra::art {
namespace {

constexpr uint8_t WindowFloor = 17;
constexpr uint8_t BarTrough = 240;
constexpr uint8_t LabelInk = 156, LabelShadow = 16;

bool InBox(const Box& b, int32_t x, int32_t y) {
  return x >= b.X && y >= b.Y && x < b.X + b.W && y < b.Y + b.H;
}

bool InHudWindow(int32_t x, int32_t y) {
  return InBox(ScoreWindow, x, y) || InBox(LevelWindow, x, y) || InBox(SecondsWindow, x, y) ||
         InBox(BarWindow, x, y) || InBox(HeartsWindow, x, y);
}

void InsetBox(Surface& p, const Box& b, uint8_t floor) {
  Inset(p, b.X - 1, b.Y - 1, b.W + 2, b.H + 2, floor);
}

// The cyan line that follows the console's slanted edge.
void ConsoleTrim(Surface& p) {
  for (int32_t x = 8; x < 330; ++x) {
    const int32_t y = 232 + x / 2 + 6;
    if (y >= 283 && y < 392 && InLeftConsole(x, y)) PutPixel(p, x, y, 153);
  }
}

void PaintHudPlates(Surface& p) {
  PaintPlate(p, 0, 0, 260, 60, InScorePlate, InHudWindow, Gunmetal);
  PaintPlate(p, 0, 270, 340, 130, InLeftConsole, InHudWindow, Gunmetal);
  ConsoleTrim(p);
  for (const auto& r : {std::pair{7, 6}, std::pair{7, 50}, std::pair{240, 6}, std::pair{8, 280},
                        std::pair{8, 390}, std::pair{80, 280}, std::pair{310, 390}})
    Rivet(p, r.first, r.second);
  PaintSmallLabel(p, 13, 297, "LEVEL", LabelInk, LabelShadow);
  PaintSmallLabel(p, 13, 331, "TIME", LabelInk, LabelShadow);
  PaintSmallLabel(p, 13, 365, "LIVES", LabelInk, LabelShadow);
}

void PaintDock(Surface& p) {
  PaintPlate(
      p, 300, 230, 340, 170, InRightDock, [](int32_t, int32_t) { return false; }, Gunmetal);
  for (int32_t x = 320; x < 634; ++x) {
    const int32_t y = 232 + (640 - x) / 2 + 6;
    if (y >= 313 && y < 392 && InRightDock(x, y)) PutPixel(p, x, y, 153);
  }
  Rivet(p, 630, 312);
  Rivet(p, 630, 390);
}

}  // namespace

Surface DrawField() {
  Surface p = SpaceBackdrop(1, {566, 92, 24});
  PaintHudPlates(p);
  InsetBox(p, ScoreWindow, WindowFloor);
  InsetBox(p, LevelWindow, WindowFloor);
  InsetBox(p, SecondsWindow, WindowFloor);
  InsetBox(p, BarWindow, BarTrough);
  InsetBox(p, HeartsWindow, WindowFloor);
  PaintDock(p);
  return p;
}

Surface DrawHudFrame() {
  Surface p(340, 400);
  PaintHudPlates(p);
  return p;
}

Surface DrawFieldKeys() {
  // No plate of its own: the caps stand on the dock of Field9 where the
  // saved friends will stand later. The four pairs are laid out as the
  // directions they move the hero on screen, round a little tile.
  Surface p(FieldKeysW, FieldKeysH);
  const struct {
    int32_t x, y;
    const char* arrow;
    const char* letter;
  } pairs[] = {{84, 2, "^", "Z"}, {142, 2, ">", "D"}, {84, 42, "<", "X"}, {142, 42, "v", "C"}};
  for (const auto& k : pairs) {
    KeyCap(p, k.x, k.y, 17, 16, k.arrow, true);
    KeyCap(p, k.x + 18, k.y, 17, 16, k.letter, true);
  }
  const int32_t cx = 130, cy = 30;
  for (int32_t j = -5; j <= 5; ++j)
    for (int32_t i = -10; i <= 10; ++i) {
      const int32_t d = std::abs(i) + 2 * std::abs(j);
      if (d <= 10) PutPixel(p, cx + i, cy + j, d >= 9 ? 16 : (j < 0 ? 155 : 152));
    }
  for (int32_t t = 12; t <= 19; t += 1) {
    const uint8_t c = t % 2 ? 27 : 24;
    PutPixel(p, cx - t, cy - t / 2, c);
    PutPixel(p, cx + t, cy - t / 2, c);
    PutPixel(p, cx - t, cy + t / 2, c);
    PutPixel(p, cx + t, cy + t / 2, c);
  }
  KeyCap(p, 2, 36, 15, 15, "P", true);
  PaintSmallLabel(p, 20, 40, "PAUSE", LabelInk, LabelShadow);
  KeyCap(p, 2, 56, 15, 15, "E", true);
  PaintSmallLabel(p, 20, 60, "END", LabelInk, LabelShadow);
  return p;
}

}  // namespace glimdra::art
