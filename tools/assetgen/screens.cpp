// Backgrounds, border pieces, the heads-up frame and the keyboard panels.
// Backgrounds and panels carry their screen position as their offsets.
#include <algorithm>

#include "artwork.h"
#include "screen_sheets.h"
#include "title_strip.h"

namespace glimdra::art {
namespace {

Surface Crop(const Surface& from, int32_t x, int32_t y, int32_t w, int32_t h) {
  Surface out(w, h);
  for (int32_t j = 0; j < h; ++j) std::copy(from.Row(y + j) + x, from.Row(y + j) + x + w, out.Row(j));
  return out;
}

}  // namespace

void DrawScreenSheets(SheetList& sheets) {
  // The border pieces are cut from one transparent picture of the rim and
  // the title strip, so during the level slide they match the background.
  Surface rim(640, 400);
  DrawScreenBorder(rim);
  DrawTitleStrip(rim);
  sheets.push_back(MakeSheet("fr_up3.cnz", true, {Crop(rim, 0, 0, 640, StripBottom + 1)}, 0, 0));
  sheets.push_back(MakeSheet("fr_dn2.cnz", true, {Crop(rim, 0, 400 - BorderWidth, 640, BorderWidth)}, 0,
                             400 - BorderWidth));
  sheets.push_back(MakeSheet("fr_lf2.cnz", true, {Crop(rim, 0, 0, BorderWidth, 400)}, 0, 0));
  sheets.push_back(MakeSheet("fr_rt2.cnz", true, {Crop(rim, 640 - BorderWidth, 0, BorderWidth, 400)},
                             640 - BorderWidth, 0));
  sheets.push_back(MakeSheet("Field9.bg", false, {DrawField()}, 0, 0));
  sheets.push_back(MakeSheet("Menu_BG7.bg", false, {DrawMenuBackground()}, 0, 0));
  sheets.push_back(MakeSheet("Menu_BA7.bg", false, {DrawTextBackground()}, 0, 0));
  sheets.push_back(MakeSheet("fm6.cnz", true, {DrawHudFrame()}, 0, 0));
  sheets.push_back(MakeSheet("Keybrd2.cnz", true, DrawMenuKeys(), 492, 318));
  sheets.push_back(MakeSheet("FldKbrd2.cnz", true, {DrawFieldKeys()}, FieldKeysX, FieldKeysY));
}

}  // namespace glimdra::art
