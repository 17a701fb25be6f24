// The seven fonts. The five small ones share one design and differ only in
// colour; their 14-pixel glyphs give the 15-pixel character cell that the
// Best Players table's rules and digit marks are laid out for.
#include <utility>

#include "artwork.h"
#include "font_render.h"
#include "font_styles.h"

namespace glimdra::art {
namespace {

SheetArt FontSheet(const char* fileName, Surface strip, int32_t frameW, int32_t frameH) {
  SheetArt sheet;
  sheet.FileName = fileName;
  sheet.Coded = true;
  sheet.Strip = std::move(strip);
  sheet.Trailer.Frames = GlyphCount;
  sheet.Trailer.FrameWidth = frameW;
  sheet.Trailer.FrameHeight = frameH;
  return sheet;
}

}  // namespace

void DrawFonts(SheetList& sheets) {
  // Medium: 16 x 21 letters within their rim, an 18-pixel frame and a
  // 19-pixel advance, so a 15-character name fits the 400-pixel name box.
  sheets.push_back(
      FontSheet("FNT6MWB.cnz",
                BuildGlyphStrip(LetterSize::Medium, MediumFontWidth, MediumFontHeight, 1, 1, WhiteLetters()),
                MediumFontWidth, MediumFontHeight));
  sheets.push_back(
      FontSheet("FNT6SWBB.cnz",
                BuildGlyphStrip(LetterSize::Large, LargeFontWidth, LargeFontHeight, 2, 1, TitleLetters()),
                LargeFontWidth, LargeFontHeight));
  const struct {
    const char* file;
    LetterStyle style;
  } small[] = {
      {"FNT6SWB.cnz", WhiteLetters()},  {"FNT6SGB.cnz", GreenLetters()}, {"FNT6SRB.cnz", RedLetters()},
      {"FNT6SYB.cnz", YellowLetters()}, {"FNT6SCB.cnz", CyanLetters()},
  };
  for (const auto& font : small)
    sheets.push_back(FontSheet(
        font.file, BuildGlyphStrip(LetterSize::Small, SmallFontWidth, SmallFontHeight, 1, 1, font.style),
        SmallFontWidth, SmallFontHeight));
}

}  // namespace glimdra::art
