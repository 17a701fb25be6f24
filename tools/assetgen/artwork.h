// The artwork generator's pieces. Each drawing file contributes its sheets;
// main.cpp writes them out.
#pragma once
#include <string>
#include <vector>

#include "gfx/sheet_codec.h"
#include "gfx/surface.h"

namespace glimdra::art {

struct SheetArt {
  std::string FileName;  // as the game names it, without "DATA\"
  bool Coded = true;     // .cnz (run marks, shuffle) or .bg
  Surface Strip;         // all frames stacked, true palette indices
  SheetTrailer Trailer;
};
using SheetList = std::vector<SheetArt>;

// The play sprites: tiles, the hero and shadows, friends, items.
void DrawSpriteSheets(SheetList& sheets);
// Backgrounds, border pieces, the HUD frame and the keyboard panels.
void DrawScreenSheets(SheetList& sheets);
// The seven fonts.
void DrawFonts(SheetList& sheets);

// The pictures compiled into the program.
Surface DrawTitlePicture();
Surface DrawBackBufferPicture();
Surface DrawWindowIcon();

}  // namespace glimdra::art
