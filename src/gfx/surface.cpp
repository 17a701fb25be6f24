#include "gfx/surface.h"

#include <algorithm>

namespace glimdra {

namespace {

// The rectangle primitives run their loops with the test at the end, so a
// width or height below 1 still touches one column or row.
int32_t AtLeastOne(int32_t n) { return n < 1 ? 1 : n; }

bool IsEven(int32_t x, int32_t y) { return ((x + y) & 1) == 0; }

// The game passes rectangles inside its surfaces; a rectangle that is not is
// cut to the surfaces rather than writing outside them.
struct CopySpan {
  int32_t sx, sy, w, h, dx, dy;
  bool Empty() const { return w <= 0 || h <= 0; }
};

CopySpan ClipCopy(const Surface& src, int32_t sx, int32_t sy, int32_t w, int32_t h, const Surface& dst,
                  int32_t dx, int32_t dy) {
  CopySpan s{sx, sy, AtLeastOne(w), AtLeastOne(h), dx, dy};
  const int32_t left = std::max({0, -s.sx, -s.dx});
  const int32_t top = std::max({0, -s.sy, -s.dy});
  s.sx += left, s.dx += left, s.w -= left;
  s.sy += top, s.dy += top, s.h -= top;
  s.w = std::min({s.w, src.Width - s.sx, dst.Width - s.dx});
  s.h = std::min({s.h, src.Height - s.sy, dst.Height - s.dy});
  return s;
}

template <typename WritePixel>
void CopyWith(const Surface& src, int32_t sx, int32_t sy, int32_t w, int32_t h, Surface& dst, int32_t dx,
              int32_t dy, WritePixel write) {
  const CopySpan s = ClipCopy(src, sx, sy, w, h, dst, dx, dy);
  if (s.Empty()) return;
  for (int32_t j = 0; j < s.h; ++j) {
    const uint8_t* from = src.Row(s.sy + j) + s.sx;
    uint8_t* to = dst.Row(s.dy + j) + s.dx;
    const int32_t y = s.dy + j;
    for (int32_t i = 0; i < s.w; ++i) write(to[i], from[i], s.dx + i, y);
  }
}

// For the parity copies only every second pixel of a row can be written:
// start at the first column of the wanted parity and step by two.
template <typename WritePixel>
void CopyParity(const Surface& src, int32_t sx, int32_t sy, int32_t w, int32_t h, Surface& dst, int32_t dx,
                int32_t dy, bool even, WritePixel write) {
  const CopySpan s = ClipCopy(src, sx, sy, w, h, dst, dx, dy);
  if (s.Empty()) return;
  for (int32_t j = 0; j < s.h; ++j) {
    const uint8_t* from = src.Row(s.sy + j) + s.sx;
    uint8_t* to = dst.Row(s.dy + j) + s.dx;
    const int32_t first = (IsEven(s.dx, s.dy + j) == even) ? 0 : 1;
    for (int32_t i = first; i < s.w; i += 2) write(to[i], from[i]);
  }
}

}  // namespace

void PutPixel(Surface& surface, int32_t x, int32_t y, uint8_t colour) {
  if (x >= 0 && x < surface.Width && y >= 0 && y < surface.Height) surface.Row(y)[x] = colour;
}

uint8_t PeekPixel(const Surface& surface, int32_t x, int32_t y) {
  if (x >= 0 && x < surface.Width && y >= 0 && y < surface.Height) return surface.Row(y)[x];
  return 0;
}

void FillBlock(Surface& surface, int32_t x, int32_t y, int32_t w, int32_t h, uint8_t colour) {
  w = AtLeastOne(w);
  h = AtLeastOne(h);
  const int32_t x0 = std::max(x, 0), x1 = std::min(x + w, surface.Width);
  const int32_t y0 = std::max(y, 0), y1 = std::min(y + h, surface.Height);
  for (int32_t row = y0; row < y1; ++row) std::fill(surface.Row(row) + x0, surface.Row(row) + std::max(x0, x1), colour);
}

void OutlineBlock(Surface& surface, int32_t x, int32_t y, int32_t w, int32_t h, uint8_t colour) {
  w = AtLeastOne(w);
  h = AtLeastOne(h);
  for (int32_t row = y; row < y + h; ++row) {
    if (row == y || row == y + h - 1) {
      FillBlock(surface, x, row, w, 1, colour);
    } else {
      PutPixel(surface, x, row, colour);
      PutPixel(surface, x + w - 1, row, colour);
    }
  }
}

void ClearChecker(Surface& surface, int32_t x, int32_t y, int32_t w, int32_t h) {
  w = AtLeastOne(w);
  h = AtLeastOne(h);
  for (int32_t row = std::max(y, 0); row < std::min(y + h, surface.Height); ++row)
    for (int32_t col = std::max(x, 0); col < std::min(x + w, surface.Width); ++col)
      if (!IsEven(col, row)) surface.Row(row)[col] = 0;
}

void CopyBlock(const Surface& src, int32_t sx, int32_t sy, int32_t w, int32_t h, Surface& dst, int32_t dx,
               int32_t dy) {
  const CopySpan s = ClipCopy(src, sx, sy, w, h, dst, dx, dy);
  if (s.Empty()) return;
  for (int32_t j = 0; j < s.h; ++j) std::copy_n(src.Row(s.sy + j) + s.sx, s.w, dst.Row(s.dy + j) + s.dx);
}

void CopyBlockKeyed(const Surface& src, int32_t sx, int32_t sy, int32_t w, int32_t h, Surface& dst, int32_t dx,
                    int32_t dy) {
  CopyWith(src, sx, sy, w, h, dst, dx, dy, [](uint8_t& d, uint8_t s, int32_t, int32_t) {
    if (s != 0) d = s;
  });
}

void CopyBlockEven(const Surface& src, int32_t sx, int32_t sy, int32_t w, int32_t h, Surface& dst, int32_t dx,
                   int32_t dy) {
  CopyParity(src, sx, sy, w, h, dst, dx, dy, true, [](uint8_t& d, uint8_t s) { d = s; });
}

void CopyBlockOdd(const Surface& src, int32_t sx, int32_t sy, int32_t w, int32_t h, Surface& dst, int32_t dx,
                  int32_t dy) {
  CopyParity(src, sx, sy, w, h, dst, dx, dy, false, [](uint8_t& d, uint8_t s) { d = s; });
}

void CopyBlockKeyedEven(const Surface& src, int32_t sx, int32_t sy, int32_t w, int32_t h, Surface& dst,
                        int32_t dx, int32_t dy) {
  CopyParity(src, sx, sy, w, h, dst, dx, dy, true, [](uint8_t& d, uint8_t s) {
    if (s != 0) d = s;
  });
}

void CopyBlockKeyedOdd(const Surface& src, int32_t sx, int32_t sy, int32_t w, int32_t h, Surface& dst,
                       int32_t dx, int32_t dy) {
  CopyParity(src, sx, sy, w, h, dst, dx, dy, false, [](uint8_t& d, uint8_t s) {
    if (s != 0) d = s;
  });
}

void EraseBlockEven(const Surface& src, int32_t sx, int32_t sy, int32_t w, int32_t h, Surface& dst, int32_t dx,
                    int32_t dy) {
  CopyParity(src, sx, sy, w, h, dst, dx, dy, true, [](uint8_t& d, uint8_t s) {
    if (s != 0) d = 0;
  });
}

void EraseBlockOdd(const Surface& src, int32_t sx, int32_t sy, int32_t w, int32_t h, Surface& dst, int32_t dx,
                   int32_t dy) {
  CopyParity(src, sx, sy, w, h, dst, dx, dy, false, [](uint8_t& d, uint8_t s) {
    if (s != 0) d = 0;
  });
}

}  // namespace glimdra
