// The two pictures the window starts with, and its icon.
#include "artwork.h"
#include "font_render.h"
#include "font_styles.h"
#include "hero_portrait.h"
#include "screen_paint.h"
#include "screen_sheets.h"

namespace glimdra::art {
namespace {

// Index 0 is the see-through key: those pixels leave the target as it was.
void PaintKeyed(Surface& target, const Surface& picture, int32_t x, int32_t y) {
  for (int32_t j = 0; j < picture.Height; ++j)
    for (int32_t i = 0; i < picture.Width; ++i)
      if (picture.Row(j)[i] != 0) PutPixel(target, x + i, y + j, picture.Row(j)[i]);
}

// The name in letters twice the size of the title font.
void PaintBigName(Surface& p, int32_t cx, int32_t y) {
  const std::string name = "Glimdra II";
  constexpr int32_t Advance = 50;
  // Ten letters at 50, less 6, make 494, so with cx 320 the first starts at x 73.
  const int32_t width = Advance * static_cast<int32_t>(name.size()) - 6;
  const int32_t x0 = cx - width / 2;
  const LetterStyle drop{{16}, 16, 16};
  const LetterStyle gold = GoldLetters();
  for (size_t k = 0; k < name.size(); ++k) {
    const Mask m = Scale2x(SizedGlyph(GlyphIndexOf(static_cast<unsigned char>(name[k])), LetterSize::Large));
    const int32_t x = x0 + static_cast<int32_t>(k) * Advance;
    // The drop goes down first, so the gold letter covers it where they overlap.
    PaintLetter(p, m, x + 5, y + 5, drop);
    PaintLetter(p, m, x, y, gold);
  }
}

}  // namespace

Surface DrawTitlePicture() {
  Surface p = SpaceBackdrop(4, {96, 262, 26});
  PaintBigName(p, 320, 56);
  const Surface hero = DrawHeroPortrait(170);
  // 235 is 320 less half of 170, which centres the portrait under the name.
  PaintKeyed(p, hero, 235, 150);
  const std::string prompt = "Press any key";
  // Thirteen characters at 15 make 195; half, cut to 97, puts the start at x 223.
  PaintText(p, 320 - (15 * static_cast<int32_t>(prompt.size())) / 2, 360, prompt, LetterSize::Small, 15,
            YellowLetters());
  return p;
}

// Same arguments as in DrawTitlePicture: change both together to keep the backdrops alike.
Surface DrawBackBufferPicture() { return SpaceBackdrop(4, {96, 262, 26}); }

Surface DrawWindowIcon() { return DrawHeroPortrait(64); }

}  // namespace glimdra::art
