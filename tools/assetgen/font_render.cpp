/*
 * Builds shaded letters in two stages: SizedGlyph picks and enlarges a mask, then PaintLetter
 * colours it and draws its rim. PaintText and BuildGlyphStrip both go through this pair, so
 * running text and font sheets come out alike. A style's Ramp must hold at least one colour, since
 * PaintLetter always picks an entry from it.
 */
#include "font_render.h"

#include <algorithm>
#include <cstddef>

namespace glimdra::art {

// Emboldening comes after scaling, so it adds one pixel at any size: bold bodies are 11 x 14, 16 x
// 21 and 21 x 28.
Mask SizedGlyph(int32_t index, LetterSize size, bool bold) {
  const Mask base = BaseGlyph(index);
  Mask m = base;
  switch (size) {
    case LetterSize::Small: m = Scale2x(base); break;
    case LetterSize::Medium: m = Scale3x(base); break;
    case LetterSize::Large: m = Scale2x(Scale2x(base)); break;
  }
  return bold ? Embolden(m) : m;
}

void PaintLetter(Surface& target, const Mask& body, int32_t x, int32_t y, const LetterStyle& style) {
  // The scan starts one pixel outside the body and ends one past it, so the rim also closes around
  // strokes on the mask's border. Diagonal contact counts too.
  for (int32_t j = -1; j <= body.Height; ++j)
    for (int32_t i = -1; i <= body.Width; ++i) {
      if (body.At(i, j)) continue;
      bool touches = false;
      for (int32_t dj = -1; dj <= 1 && !touches; ++dj)
        for (int32_t di = -1; di <= 1; ++di) touches = touches || body.At(i + di, j + dj);
      if (touches) PutPixel(target, x + i, y + j, style.Edge);
    }
  const int32_t steps = static_cast<int32_t>(style.Ramp.size());
  for (int32_t j = 0; j < body.Height; ++j)
    for (int32_t i = 0; i < body.Width; ++i) {
      if (!body.At(i, j)) continue;
      // Spreads the ramp over the height, rounded to the nearest step. With 14 rows and 8 colours,
      // row 0 gives 0, row 7 gives 55 / 13 = 4 and row 13 gives 7. A mask one row high would
      // divide by zero, hence the test.
      int32_t step = body.Height > 1 ? (j * (steps - 1) + (body.Height - 1) / 2) / (body.Height - 1) : 0;
      if (!body.At(i - 1, j)) step -= 1;  // lit from the left
      if (!body.At(i, j + 1) || !body.At(i + 1, j)) step += 1;
      step = std::clamp(step, 0, steps - 1);
      uint8_t colour = style.Ramp[static_cast<size_t>(step)];
      if (!body.At(i, j - 1)) colour = style.Highlight;
      PutPixel(target, x + i, y + j, colour);
    }
}

int32_t PaintText(Surface& target, int32_t x, int32_t y, const std::string& text, LetterSize size,
                  int32_t advance, const LetterStyle& style, bool bold) {
  for (size_t k = 0; k < text.size(); ++k)
    PaintLetter(target, SizedGlyph(GlyphIndexOf(static_cast<unsigned char>(text[k])), size, bold),
                x + static_cast<int32_t>(k) * advance, y, style);
  return static_cast<int32_t>(text.size()) * advance;
}

Surface BuildGlyphStrip(LetterSize size, int32_t frameW, int32_t frameH, int32_t bodyX, int32_t bodyY,
                        const LetterStyle& style) {
  Surface strip(frameW, frameH * GlyphCount);
  for (int32_t g = 0; g < GlyphCount; ++g) {
    Surface frame(frameW, frameH);
    PaintLetter(frame, SizedGlyph(g, size), bodyX, bodyY, style);
    // Frames are as wide as the strip, so each one is a single unbroken run of pixels.
    std::copy(frame.Pixels.begin(), frame.Pixels.end(),
              strip.Pixels.begin() + static_cast<std::ptrdiff_t>(g) * frameW * frameH);
  }
  return strip;
}

}  // namespace glimdra::art
