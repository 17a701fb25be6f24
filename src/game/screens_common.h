// Drawing shared by the menu and the text screens: shadowed texts and
// frames, the backgrounds and titles, the fonts of table rows.
#pragma once
#include <cstdint>
#include <string>

#include "gfx/anim_bitmap.h"
#include "gfx/bitmap_font.h"
#include "gfx/surface.h"

namespace glimdra {

// A frame drawn at the sheet's own placement offsets.
void DrawAtOffsets(const TAnimBitmap& sheet, int32_t frame, Surface& target);

// The shadow: the same text once in the dark checkerboard mode, the font left
// in the keyed mode afterwards.
void WriteTextShadow(TBitmapFont& font, int32_t x, int32_t y, const std::string& text, Surface& target);
void WriteTextCentredShadow(TBitmapFont& font, int32_t x, int32_t y, const std::string& text,
                            Surface& target);
void DrawFrameShadow(TAnimBitmap& sheet, int32_t frame, Surface& target, int32_t x, int32_t y);

// Menu_BA7 and a title with its shadow, as every text screen begins.
void DrawTextScreen(const std::string& title, Surface& target);

// The font of row `rank` of the Best Players table.
TBitmapFont& WinnerRowFont(int32_t rank);

}  // namespace glimdra
