// 8-bit indexed surfaces and their primitives. Every picture of the game is
// one of these: one byte per pixel, a palette index, row 0 at the top.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace glimdra {

struct Surface {
  int32_t Width = 0;
  int32_t Height = 0;
  std::vector<uint8_t> Pixels;  // Width bytes per row, top row first

  Surface() = default;
  Surface(int32_t width, int32_t height)
      : Width(width), Height(height), Pixels(static_cast<size_t>(width) * static_cast<size_t>(height)) {}

  uint8_t* Row(int32_t y) { return Pixels.data() + static_cast<size_t>(y) * static_cast<size_t>(Width); }
  const uint8_t* Row(int32_t y) const {
    return Pixels.data() + static_cast<size_t>(y) * static_cast<size_t>(Width);
  }
  bool Empty() const { return Pixels.empty(); }
};

// The pixel primitives check their coordinates: outside the surface PutPixel
// does nothing and PeekPixel answers 0.
void PutPixel(Surface& surface, int32_t x, int32_t y, uint8_t colour);
uint8_t PeekPixel(const Surface& surface, int32_t x, int32_t y);

// Rectangle primitives. A width or height below 1 acts as 1: the loops test
// at their end, so at least one row and one column are always touched.
void FillBlock(Surface& surface, int32_t x, int32_t y, int32_t w, int32_t h, uint8_t colour);
void OutlineBlock(Surface& surface, int32_t x, int32_t y, int32_t w, int32_t h, uint8_t colour);
void ClearChecker(Surface& surface, int32_t x, int32_t y, int32_t w, int32_t h);

// Block copies: source rectangle (sx, sy, w, h) onto the destination at
// (dx, dy). Parity (even: column + row even) is always that of the
// destination pixel. Value 0 is the key: keyed copies skip it.
using BlockCopy = void (*)(const Surface& src, int32_t sx, int32_t sy, int32_t w, int32_t h, Surface& dst,
                           int32_t dx, int32_t dy);
void CopyBlock(const Surface& src, int32_t sx, int32_t sy, int32_t w, int32_t h, Surface& dst, int32_t dx,
               int32_t dy);
void CopyBlockKeyed(const Surface& src, int32_t sx, int32_t sy, int32_t w, int32_t h, Surface& dst,
                    int32_t dx, int32_t dy);
void CopyBlockEven(const Surface& src, int32_t sx, int32_t sy, int32_t w, int32_t h, Surface& dst, int32_t dx,
                   int32_t dy);
void CopyBlockOdd(const Surface& src, int32_t sx, int32_t sy, int32_t w, int32_t h, Surface& dst, int32_t dx,
                  int32_t dy);
void CopyBlockKeyedEven(const Surface& src, int32_t sx, int32_t sy, int32_t w, int32_t h, Surface& dst,
                        int32_t dx, int32_t dy);
void CopyBlockKeyedOdd(const Surface& src, int32_t sx, int32_t sy, int32_t w, int32_t h, Surface& dst,
                       int32_t dx, int32_t dy);
void EraseBlockEven(const Surface& src, int32_t sx, int32_t sy, int32_t w, int32_t h, Surface& dst,
                    int32_t dx, int32_t dy);
void EraseBlockOdd(const Surface& src, int32_t sx, int32_t sy, int32_t w, int32_t h, Surface& dst, int32_t dx,
                   int32_t dy);

}  // namespace glimdra
