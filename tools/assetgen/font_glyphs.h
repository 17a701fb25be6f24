// The one letter design behind every font and every painted label: 5 x 7
// pixel masks in the order the game's fonts keep their frames, and the
// smooth scalers that grow them into the larger sizes.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace glimdra::art {

constexpr int32_t GlyphCount = 43;  // 42 in the fixed order, then the fall-back
constexpr int32_t BaseGlyphWidth = 5;
constexpr int32_t BaseGlyphHeight = 7;

// A one-bit picture: true where the letter is.
struct Mask {
  int32_t Width = 0;
  int32_t Height = 0;
  std::vector<uint8_t> Bits;
  Mask() = default;
  Mask(int32_t w, int32_t h) : Width(w), Height(h), Bits(static_cast<size_t>(w * h)) {}
  bool At(int32_t x, int32_t y) const {
    return x >= 0 && y >= 0 && x < Width && y < Height && Bits[static_cast<size_t>(y * Width + x)] != 0;
  }
  void Set(int32_t x, int32_t y, bool on) { Bits[static_cast<size_t>(y * Width + x)] = on ? 1 : 0; }
};

// Frame index (0-based) of a character, as the game looks glyphs up.
int32_t GlyphIndexOf(unsigned char ch);
Mask BaseGlyph(int32_t index);
// Edge-aware enlargements: diagonals stay diagonal instead of turning into
// stairs of big squares.
Mask Scale2x(const Mask& m);
Mask Scale3x(const Mask& m);
// Thickens every upright stroke by one pixel to the right.
Mask Embolden(const Mask& m);

}  // namespace glimdra::art
