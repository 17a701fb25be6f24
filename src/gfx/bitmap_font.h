// Bitmap fonts: one coded sheet of glyphs in a fixed order, and the box of
// the last text written with it.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

#include "gfx/anim_bitmap.h"

namespace glimdra {

struct TBitmapFont {
  int32_t LastX = 0;
  int32_t LastY = 0;
  int32_t LastWidth = 0;
  int32_t LastHeight = 0;
  TAnimBitmap Glyphs;
};

// `fileName` is a game name found in `folders`.
void LoadFont(TBitmapFont& font, const GameFolders& folders, const std::string& fileName);
// The same from the bytes of a font file already in memory.
void LoadFontFromMemory(TBitmapFont& font, const uint8_t* data, size_t size);
void ReleaseFont(TBitmapFont& font);

// The frame of character `ch`: A-Z and a-z 1..26, digits 27..36, space 37,
// '.' 38, ',' 39, '@' 40, '_' 41, '*' 42, anything else the last frame.
int32_t GlyphFrame(const TBitmapFont& font, unsigned char ch);

void WriteText(TBitmapFont& font, int32_t x, int32_t y, const std::string& text, Surface& target);
void WriteTextCentred(TBitmapFont& font, int32_t x, int32_t y, const std::string& text, Surface& target);

}  // namespace glimdra
