/*
 * Draws frames, shadowed texts and the common start of a text screen onto the surface the caller
 * passes. The shadow helpers switch the mode of the caller's own sheet or font for one call and
 * then set keyed, whatever it was before, so a caller that needs another mode must set it again.
 */
#include "game/screens_common.h"

#include "gfx/game_graphics.h"

namespace glimdra {

void DrawAtOffsets(const TAnimBitmap& sheet, int32_t frame, Surface& target) {
  DrawFrame(sheet, frame, target, sheet.OffsetX, sheet.OffsetY);
}

void WriteTextShadow(TBitmapFont& font, int32_t x, int32_t y, const std::string& text, Surface& target) {
  font.Glyphs.Mode = ModeShadow;
  WriteText(font, x, y, text, target);
  font.Glyphs.Mode = ModeKeyed;
}

void WriteTextCentredShadow(TBitmapFont& font, int32_t x, int32_t y, const std::string& text,
                            Surface& target) {
  font.Glyphs.Mode = ModeShadow;
  WriteTextCentred(font, x, y, text, target);
  font.Glyphs.Mode = ModeKeyed;
}

void DrawFrameShadow(TAnimBitmap& sheet, int32_t frame, Surface& target, int32_t x, int32_t y) {
  sheet.Mode = ModeShadow;
  DrawFrame(sheet, frame, target, x, y);
  sheet.Mode = ModeKeyed;
}

void DrawTextScreen(const std::string& title, Surface& target) {
  DrawAtOffsets(GGraph.Menu_BA7, 1, target);
  // The shadow goes down first, 6 pixels right of the title and 3 below, so that the title covers
  // it where they overlap.
  WriteTextShadow(GGraph.FNT6SWBB, 131, 43, title, target);
  WriteText(GGraph.FNT6SWBB, 125, 40, title, target);
}

TBitmapFont& WinnerRowFont(int32_t rank) {
  switch (rank) {
    case 1: return GGraph.FNT6SYB;
    case 2: return GGraph.FNT6SCB;
    case 3: return GGraph.FNT6SRB;
    default: return GGraph.FNT6SWB;
  }
}

}  // namespace glimdra
