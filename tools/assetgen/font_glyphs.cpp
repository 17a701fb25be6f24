/*
 * Maps a character to a frame number, that number to a 5 x 7 mask, and grows or thickens masks for
 * the larger letter sizes. GlyphIndexOf and the Glyphs table are tied together by position alone,
 * so a glyph that is added or moved must change in both. The scalers and Embolden leave their
 * input untouched and return a new mask, so they can be chained. They read neighbours beyond the
 * border freely, because Mask::At answers false there; Mask::Set has no such check, so each loop
 * must stay within the size it allocated.
 */
#include "font_glyphs.h"

#include <array>

namespace glimdra::art {
namespace {

using Rows = std::array<const char*, BaseGlyphHeight>;

// A to Z, 0 to 9, space . , @ _ * and the fall-back, which doubles as the
// minus sign of negative scores, so it is a short bar at mid height.
const std::array<Rows, GlyphCount> Glyphs = {{
    {".###.", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"},  // A
    {"####.", "#...#", "#...#", "####.", "#...#", "#...#", "####."},  // B
    {".###.", "#...#", "#....", "#....", "#....", "#...#", ".###."},  // C
    {"####.", "#...#", "#...#", "#...#", "#...#", "#...#", "####."},  // D
    {"#####", "#....", "#....", "####.", "#....", "#....", "#####"},  // E
    {"#####", "#....", "#....", "####.", "#....", "#....", "#...."},  // F
    {".###.", "#...#", "#....", "#.###", "#...#", "#...#", ".####"},  // G
    {"#...#", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"},  // H
    {".###.", "..#..", "..#..", "..#..", "..#..", "..#..", ".###."},  // I
    {"..###", "...#.", "...#.", "...#.", "#..#.", "#..#.", ".##.."},  // J
    {"#...#", "#..#.", "#.#..", "##...", "#.#..", "#..#.", "#...#"},  // K
    {"#....", "#....", "#....", "#....", "#....", "#....", "#####"},  // L
    {"#...#", "##.##", "#.#.#", "#.#.#", "#...#", "#...#", "#...#"},  // M
    {"#...#", "#...#", "##..#", "#.#.#", "#..##", "#...#", "#...#"},  // N
    {".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."},  // O
    {"####.", "#...#", "#...#", "####.", "#....", "#....", "#...."},  // P
    {".###.", "#...#", "#...#", "#...#", "#.#.#", "#..#.", ".##.#"},  // Q
    {"####.", "#...#", "#...#", "####.", "#.#..", "#..#.", "#...#"},  // R
    {".###.", "#...#", "#....", ".###.", "....#", "#...#", ".###."},  // S
    {"#####", "..#..", "..#..", "..#..", "..#..", "..#..", "..#.."},  // T
    {"#...#", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."},  // U
    {"#...#", "#...#", "#...#", "#...#", "#...#", ".#.#.", "..#.."},  // V
    {"#...#", "#...#", "#...#", "#.#.#", "#.#.#", "#.#.#", ".#.#."},  // W
    {"#...#", "#...#", ".#.#.", "..#..", ".#.#.", "#...#", "#...#"},  // X
    {"#...#", "#...#", ".#.#.", "..#..", "..#..", "..#..", "..#.."},  // Y
    {"#####", "....#", "...#.", "..#..", ".#...", "#....", "#####"},  // Z
    {".###.", "#...#", "#..##", "#.#.#", "##..#", "#...#", ".###."},  // 0
    {"..#..", ".##..", "..#..", "..#..", "..#..", "..#..", ".###."},  // 1
    {".###.", "#...#", "....#", "...#.", "..#..", ".#...", "#####"},  // 2
    {"#####", "...#.", "..#..", "...#.", "....#", "#...#", ".###."},  // 3
    {"...#.", "..##.", ".#.#.", "#..#.", "#####", "...#.", "...#."},  // 4
    {"#####", "#....", "####.", "....#", "....#", "#...#", ".###."},  // 5
    {"..##.", ".#...", "#....", "####.", "#...#", "#...#", ".###."},  // 6
    {"#####", "....#", "...#.", "..#..", ".#...", ".#...", ".#..."},  // 7
    {".###.", "#...#", "#...#", ".###.", "#...#", "#...#", ".###."},  // 8
    {".###.", "#...#", "#...#", ".####", "....#", "...#.", ".##.."},  // 9
    {".....", ".....", ".....", ".....", ".....", ".....", "....."},  // space
    {".....", ".....", ".....", ".....", ".....", ".##..", ".##.."},  // .
    {".....", ".....", ".....", ".....", ".##..", "..#..", ".#..."},  // ,
    {".###.", "#...#", "#.###", "#.#.#", "#.###", "#....", ".###."},  // @
    {".....", ".....", ".....", ".....", ".....", ".....", "#####"},  // _
    {".....", "#.#.#", ".###.", "#####", ".###.", "#.#.#", "....."},  // *
    {".....", ".....", ".....", ".####", ".....", ".....", "....."},  // fall-back
}};

// A pixel where a straight run of three meets another straight run of
// three is the corner of a square shape (the D, the E); it stays square,
// while the corners of single steps are smoothed.
bool SquareCorner(const Mask& m, int32_t x, int32_t y) {
  if (!m.At(x, y)) return false;
  // The run has to reach two pixels to one side of this pixel; one lit neighbour on either side is
  // not enough. The D's pixel (0, 0) has (1, 0), (2, 0) and (0, 1), (0, 2) lit, so it counts. The
  // O's (1, 0) has a run to its right but nothing below it, so it does not.
  const bool across = (m.At(x + 1, y) && m.At(x + 2, y)) || (m.At(x - 1, y) && m.At(x - 2, y));
  const bool down = (m.At(x, y + 1) && m.At(x, y + 2)) || (m.At(x, y - 1) && m.At(x, y - 2));
  return across && down;
}

}  // namespace

// Both letter cases share one glyph, so 'g' and 'G' give 6. Digits follow the 26 letters: '0' is
// 26 and '9' is 35. Any other character gets the last frame, 42, which is how the '-' of "-5"
// becomes the short bar.
int32_t GlyphIndexOf(unsigned char ch) {
  if (ch >= 'A' && ch <= 'Z') return ch - 'A';
  if (ch >= 'a' && ch <= 'z') return ch - 'a';
  if (ch >= '0' && ch <= '9') return 26 + (ch - '0');
  switch (ch) {
    case ' ': return 36;
    case '.': return 37;
    case ',': return 38;
    case '@': return 39;
    case '_': return 40;
    case '*': return 41;
    default: return GlyphCount - 1;
  }
}

// An index outside the table gives a blank mask of the normal size, so callers can scale and paint
// it like any other.
Mask BaseGlyph(int32_t index) {
  Mask m(BaseGlyphWidth, BaseGlyphHeight);
  if (index < 0 || index >= GlyphCount) return m;
  const Rows& rows = Glyphs[static_cast<size_t>(index)];
  for (int32_t y = 0; y < BaseGlyphHeight; ++y)
    for (int32_t x = 0; x < BaseGlyphWidth; ++x) m.Set(x, y, rows[static_cast<size_t>(y)][x] == '#');
  return m;
}

Mask Scale2x(const Mask& m) {
  Mask out(m.Width * 2, m.Height * 2);
  for (int32_t y = 0; y < m.Height; ++y)
    for (int32_t x = 0; x < m.Width; ++x) {
      // A square corner fills its whole block and skips the rules below, which would otherwise cut
      // off its outer quarter.
      if (SquareCorner(m, x, y)) {
        for (int32_t k = 0; k < 4; ++k) out.Set(2 * x + k % 2, 2 * y + k / 2, true);
        continue;
      }
      const bool p = m.At(x, y), a = m.At(x, y - 1), b = m.At(x + 1, y), c = m.At(x - 1, y),
                 d = m.At(x, y + 1);
      // A quarter takes its neighbours' value only when the two sides it touches agree and the
      // other two sides differ from them; otherwise it copies the pixel. At the O's unlit (0, 0),
      // right and below are lit, left and above are not, so just the lower right quarter lights up
      // and bridges the step from (1, 0) to (0, 1). The same rule trims the outer corners of the
      // full stop's 2 x 2 block.
      out.Set(2 * x, 2 * y, (c == a && c != d && a != b) ? a : p);
      out.Set(2 * x + 1, 2 * y, (a == b && a != c && b != d) ? b : p);
      out.Set(2 * x, 2 * y + 1, (d == c && d != b && c != a) ? c : p);
      out.Set(2 * x + 1, 2 * y + 1, (b == d && b != a && d != c) ? d : p);
    }
  return out;
}

// The result is one column wider, and the loop runs to x == m.Width to fill it from the last input
// column. The row "#...#" becomes "##..##"; the gap between strokes shrinks by one pixel.
Mask Embolden(const Mask& m) {
  Mask out(m.Width + 1, m.Height);
  for (int32_t y = 0; y < m.Height; ++y)
    for (int32_t x = 0; x <= m.Width; ++x) out.Set(x, y, m.At(x, y) || m.At(x - 1, y));
  return out;
}

Mask Scale3x(const Mask& m) {
  Mask out(m.Width * 3, m.Height * 3);
  for (int32_t y = 0; y < m.Height; ++y)
    for (int32_t x = 0; x < m.Width; ++x) {
      if (SquareCorner(m, x, y)) {
        for (int32_t k = 0; k < 9; ++k) out.Set(3 * x + k % 3, 3 * y + k / 3, true);
        continue;
      }
      const bool A = m.At(x - 1, y - 1), B = m.At(x, y - 1), C = m.At(x + 1, y - 1);
      const bool D = m.At(x - 1, y), E = m.At(x, y), F = m.At(x + 1, y);
      const bool G = m.At(x - 1, y + 1), H = m.At(x, y + 1), I = m.At(x + 1, y + 1);
      // Nine output pixels in row order, the middle one always a copy of E. The corner entries
      // follow the same rule as Scale2x. The side entries also ask that a diagonal pixel differ
      // from E, so they change only where the slope carries on past this pixel. At the O's unlit
      // (0, 0) only the last entry lights up: C and G are unlit like E, so the two side entries
      // next to it stay off.
      const bool e[9] = {
          (D == B && B != F && D != H) ? D : E,
          ((D == B && B != F && D != H && E != C) || (B == F && B != D && F != H && E != A)) ? B : E,
          (B == F && B != D && F != H) ? F : E,
          ((D == B && B != F && D != H && E != G) || (D == H && D != B && H != F && E != A)) ? D : E,
          E,
          ((B == F && B != D && F != H && E != I) || (H == F && D != H && B != F && E != C)) ? F : E,
          (D == H && D != B && H != F) ? D : E,
          ((D == H && D != B && H != F && E != I) || (H == F && D != H && B != F && E != G)) ? H : E,
          (H == F && D != H && B != F) ? F : E,
      };
      for (int32_t k = 0; k < 9; ++k) out.Set(3 * x + k % 3, 3 * y + k / 3, e[k]);
    }
  return out;
}

}  // namespace glimdra::art
