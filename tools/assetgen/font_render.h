// Turns the one-bit letter masks into shaded glyphs: a colour ramp from the
// top of the letter to its bottom, lit edges facing up and left, and a dark
// rim around every stroke so text stays readable on any background.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "font_glyphs.h"
#include "gfx/surface.h"

namespace glimdra::art {

struct LetterStyle {
  std::vector<uint8_t> Ramp;  // body colours, top row first
  uint8_t Highlight = 31;     // stroke pixels with nothing above them
  uint8_t Edge = 16;          // the rim
};

enum class LetterSize { Small, Medium, Large };

// The mask of glyph `index` at the given size (2x, 3x or 4x of the base),
// one pixel wider when bold, as the fonts are.
Mask SizedGlyph(int32_t index, LetterSize size, bool bold = true);

// Paints a shaded mask with its top-left body pixel at (x, y); the rim lies
// one pixel outside. Only letter and rim pixels are written.
void PaintLetter(Surface& target, const Mask& body, int32_t x, int32_t y, const LetterStyle& style);

// Paints a text with a fixed advance; returns the width used.
int32_t PaintText(Surface& target, int32_t x, int32_t y, const std::string& text, LetterSize size,
                  int32_t advance, const LetterStyle& style, bool bold = true);

// A font's strip: 43 frames of frameW x frameH stacked top to bottom, the
// letter body placed at (bodyX, bodyY) inside each frame.
Surface BuildGlyphStrip(LetterSize size, int32_t frameW, int32_t frameH, int32_t bodyX, int32_t bodyY,
                        const LetterStyle& style);

}  // namespace glimdra::art
