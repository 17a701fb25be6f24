// Any bytes read from memory as a font file: the loader, the glyph lookup of
// every character and the box of a text, with nothing drawn that shows.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "declared_size.h"
#include "gfx/bitmap_font.h"
#include "sheet_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (glimdra::fuzzing::DeclaredPixels(data, size) > glimdra::fuzzing::ReadingBudgetPixels) return 0;
  using namespace glimdra;
  TBitmapFont font;
  LoadFontFromMemory(font, data, size);
  fuzzing::CheckSheet(font.Glyphs, true);
  if (font.Glyphs.Mode != ModeKeyed) std::abort();
  // Every character is a glyph of the table or the sheet's last frame. The
  // table does not depend on the font, so all 256 characters are looked up
  // for the first input only; after that, one character outside the table
  // shows the font's own part.
  static bool tableLookedUp = false;
  if (!tableLookedUp) {
    for (int c = 0; c < 256; ++c) {
      const int32_t frame = GlyphFrame(font, static_cast<unsigned char>(c));
      if (frame != font.Glyphs.Frames && (frame < 1 || frame > 42)) std::abort();
    }
    tableLookedUp = true;
  }
  if (GlyphFrame(font, '#') != font.Glyphs.Frames) std::abort();
  // Text written far outside a tiny target: the box, and no drawing.
  static Surface target(1, 1);
  const std::string text(reinterpret_cast<const char*>(data), size < 16 ? size : 16);
  WriteText(font, -100000, -100000, text, target);
  if (font.LastX != -100000 || font.LastY != -100000) std::abort();
  if (font.Glyphs.Loaded &&
      (font.LastWidth != static_cast<int32_t>(text.size()) * (font.Glyphs.FrameWidth + 1) ||
       font.LastHeight != font.Glyphs.FrameHeight + 1))
    std::abort();
  ReleaseFont(font);
  return 0;
}
