/*
 * Draws text from a sheet of glyphs. The load functions fill the sheet and set it to keyed
 * drawing; WriteText then turns each byte into a frame number through GlyphFrame and passes it to
 * DrawFrame, stepping right by a fixed width. WriteTextCentred only works out a new start and goes
 * the same way.
 */
#include "gfx/bitmap_font.h"

namespace glimdra {

void LoadFont(TBitmapFont& font, const GameFolders& folders, const std::string& fileName) {
  LoadCodedSheet(font.Glyphs, folders, fileName);
  font.Glyphs.Mode = ModeKeyed;
}

void LoadFontFromMemory(TBitmapFont& font, const uint8_t* data, size_t size) {
  LoadCodedSheetFromMemory(font.Glyphs, data, size);
  font.Glyphs.Mode = ModeKeyed;
}

void ReleaseFont(TBitmapFont& font) { ReleaseSheet(font.Glyphs); }

int32_t GlyphFrame(const TBitmapFont& font, unsigned char ch) {
  // The offsets follow from the ASCII codes: 'A' is 65, so 65 - 64 gives frame 1, and '0' is 48,
  // so 48 - 21 gives 27.
  if (ch >= 'A' && ch <= 'Z') return ch - 64;
  if (ch >= 'a' && ch <= 'z') return ch - 96;
  if (ch >= '0' && ch <= '9') return ch - 21;
  switch (ch) {
    case ' ': return 37;
    case '.': return 38;
    case ',': return 39;
    case '@': return 40;
    case '_': return 41;
    case '*': return 42;
    default: return font.Glyphs.Frames;
  }
}

// The box is counted in 64 bits and kept in 32, so that the sizes left behind
// by a damaged font file cannot overflow; a loaded font never comes near.
void WriteText(TBitmapFont& font, int32_t x, int32_t y, const std::string& text, Surface& target) {
  const int64_t advance = static_cast<int64_t>(font.Glyphs.FrameWidth) + 1;
  font.LastX = x;
  font.LastY = y;
  font.LastWidth = static_cast<int32_t>(static_cast<int64_t>(text.size()) * advance);
  font.LastHeight = static_cast<int32_t>(static_cast<int64_t>(font.Glyphs.FrameHeight) + 1);
  // The box above is recorded even when no glyph can be drawn.
  if (!font.Glyphs.Loaded) return;
  int64_t column = x;
  for (unsigned char ch : text) {
    if (column > INT32_MAX || column < INT32_MIN) break;
    DrawFrame(font.Glyphs, GlyphFrame(font, ch), target, static_cast<int32_t>(column), y);
    column += advance;
  }
}

void WriteTextCentred(TBitmapFont& font, int32_t x, int32_t y, const std::string& text, Surface& target) {
  const int64_t width =
      static_cast<int64_t>(text.size()) * (static_cast<int64_t>(font.Glyphs.FrameWidth) + 1);
  // Five characters of 6 pixels give a width of 35, so x = 100 starts the text at 83, which is
  // also what LastX keeps.
  WriteText(font, static_cast<int32_t>(x - width / 2), y, text, target);
}

}  // namespace glimdra
