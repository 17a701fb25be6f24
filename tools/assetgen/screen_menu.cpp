// The main menu's background and keyboard panel, and the background of the
// story, Best Players and name-entry screens.
#include <cstdlib>

#include "font_render.h"
#include "font_styles.h"
#include "screen_paint.h"
#include "screen_plate.h"
#include "screen_sheets.h"

namespace glimdra::art {
namespace {

constexpr uint8_t GlassFloor = 145, GlassDither = 144, GlassEdge = 152, GlassRim = 16;

// A rounded pane of dark glass that the texts stand on.
void GlassPane(Surface& p, int32_t x0, int32_t y0, int32_t w, int32_t h) {
  // Both sides of a pane must be at least 2 * R + 1 = 17 pixels, or the clamp below would get a
  // lower bound above its upper one.
  constexpr int32_t R = 8;
  auto inside = [&](int32_t x, int32_t y) {
    if (x < x0 || y < y0 || x >= x0 + w || y >= y0 + h) return false;
    // (cx, cy) is the nearest point of the pane shrunk by R. Along the straight edges the distance
    // to it never exceeds R, so only the corners are rounded: the pixel at (x0, y0) is 8 away both
    // ways, and 128 is more than 64.
    const int32_t cx = std::clamp(x, x0 + R, x0 + w - 1 - R), cy = std::clamp(y, y0 + R, y0 + h - 1 - R);
    return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= R * R;
  };
  for (int32_t y = y0; y < y0 + h; ++y)
    for (int32_t x = x0; x < x0 + w; ++x) {
      if (!inside(x, y)) continue;
      uint8_t c = ((x + y) % 2 == 0 && (y - y0) % 4 == 0) ? GlassDither : GlassFloor;
      // The order of the tests matters: the outermost ring is rim, and only the ring within it is
      // split into the edge colour at the left and top and 147 at the right and bottom. Where both
      // could apply, left and top win.
      if (!inside(x - 1, y) || !inside(x + 1, y) || !inside(x, y - 1) || !inside(x, y + 1))
        c = GlassRim;
      else if (!inside(x - 2, y) || !inside(x, y - 2))
        c = GlassEdge;
      else if (!inside(x + 2, y) || !inside(x, y + 2))
        c = 147;
      PutPixel(p, x, y, c);
    }
}

// A floating block of floor under the hero's feet in the menu corner.
void HeroLedge(Surface& p, int32_t cx, int32_t cy) {
  constexpr int32_t HW = 46, HH = 23, Thick = 14;
  for (int32_t y = cy - HH; y <= cy + HH + Thick; ++y)
    for (int32_t x = cx - HW; x <= cx + HW; ++x) {
      const int32_t dx = std::abs(x - cx);
      // The top face is a diamond with a 2 to 1 slope. At the middle column it spans 23 rows
      // either way, and at dx = 46 top and bottom meet in row cy. The side walls hang Thick rows
      // below its lower edge.
      const int32_t top = cy - HH + dx / 2, bottom = cy + HH - dx / 2;
      if (y < top || y > bottom + Thick) continue;
      uint8_t c;
      if (y <= bottom) {
        c = (y - top <= 1 || bottom - y <= 0) ? 16 : ((x + y) % 7 == 0 ? 154 : 152);
        // Lights the row just inside the outline on the left half, replacing the speckle chosen
        // above.
        if (y - top == 2 && x < cx) c = 157;
      } else {
        c = x < cx ? 148 : 146;
        if (y == bottom + Thick || dx >= HW - 1) c = 16;
      }
      PutPixel(p, x, y, c);
    }
}

}  // namespace

Surface DrawMenuBackground() {
  // Radius 0 keeps SpaceBackdrop from adding its ochre planet; this screen paints its own in
  // another ramp.
  Surface p = SpaceBackdrop(2, {0, 0, 0});
  constexpr uint8_t Rose[] = {176, 177, 178, 179, 180, 181, 182, 183, 184, 185, 186, 187};
  PaintPlanet(p, 566, 300, 34, Rose, 12, 0);
  HeroLedge(p, 44, 392);
  GlassPane(p, 126, 80, 388, 244);
  // The game's name above the items, with a dark drop under the gold.
  const std::string name = "Glimdra II";
  // Ten characters at 24 make 240; the 4 taken off is roughly the empty space after the last
  // letter. The centred name therefore starts at 320 - 118 = 202.
  const int32_t advance = 24, width = advance * static_cast<int32_t>(name.size()) - 4;
  // Ramp, highlight and rim are all the same colour, so the letters come out as a flat silhouette.
  // It has to be painted before the gold ones, which then cover all but its offset edge.
  const LetterStyle drop{{16}, 16, 16};
  PaintText(p, 320 - width / 2 + 3, 38 + 3, name, LetterSize::Large, advance, drop);
  PaintText(p, 320 - width / 2, 38, name, LetterSize::Large, advance, GoldLetters());
  return p;
}

Surface DrawTextBackground() {
  Surface p = SpaceBackdrop(3, {572, 50, 16});
  GlassPane(p, 8, 86, 624, 276);
  // An orb beside the title and a rule under it.
  constexpr uint8_t Bubble[] = {147, 149, 151, 153, 155, 157, 159, 11, 31};
  GlossyDisc(p, 84, 55, 20, Bubble, 9, 16);
  for (int32_t x = 112; x < 600; ++x) {
    PutPixel(p, x, 76, x % 4 == 0 ? 154 : 156);
    PutPixel(p, x, 77, 16);
  }
  return p;
}

// Both frames share one layout. Frame 0 is labelled MOVE; frame 1 is labelled LEVEL and sets the
// flag of the left and right caps as well.
std::vector<Surface> DrawMenuKeys() {
  std::vector<Surface> frames;
  for (int32_t f = 0; f < 2; ++f) {
    Surface p(138, 70);
    const bool picker = f == 1;
    auto inside = [&](int32_t x, int32_t y) {
      if (x < 0 || y < 0 || x >= 138 || y >= 70) return false;
      // The same rounding as the glass pane, with radius 6: 131 and 63 are the last column and row
      // less 6, and 36 is the radius squared.
      const int32_t cx = std::clamp(x, 6, 131), cy = std::clamp(y, 6, 63);
      return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= 36;
    };
    PaintPlate(
        p, 0, 0, 138, 70, inside, [](int32_t, int32_t) { return false; }, Gunmetal);
    KeyCap(p, 25, 7, 18, 17, "^", true);
    KeyCap(p, 6, 25, 18, 17, "<", picker);
    KeyCap(p, 25, 25, 18, 17, "v", true);
    KeyCap(p, 44, 25, 18, 17, ">", picker);
    KeyCap(p, 70, 7, 60, 17, "ENTER", true);
    KeyCap(p, 70, 25, 60, 17, "SPACE", true);
    const std::string left = picker ? "LEVEL" : "MOVE";
    // Column 34 is the middle of the arrow keys and 100 that of the wide keys, so each label is
    // centred under its group whatever its length.
    PaintSmallLabel(p, 34 - SmallLabelWidth(left) / 2, 51, left, 156, 16);
    PaintSmallLabel(p, 100 - SmallLabelWidth("CHOOSE") / 2, 51, "CHOOSE", 156, 16);
    frames.push_back(std::move(p));
  }
  return frames;
}

}  // namespace glimdra::art
