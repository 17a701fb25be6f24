/*
 * Fills, outlines and copies rectangles of palette indices, cutting each rectangle to the surfaces
 * first so that the inner loops can index rows without testing bounds. The drawing primitives take
 * half-open bounds from ClipArea; the copies take theirs from ClipCopy, which trims source and
 * destination together so that pixels stay paired. The keyed, parity and erasing variants differ
 * in the small function they hand to CopyWith or CopyParity. Nothing is kept between calls.
 */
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
  // Worked in 64 bits so that no coordinate near the ends of the 32-bit range
  // can overflow on the way.
  int64_t x0 = sx, y0 = sy, tx = dx, ty = dy, ww = AtLeastOne(w), hh = AtLeastOne(h);
  // Columns to drop on the left: the farther of the two starts before column 0. With sx = 2, dx =
  // -5 and w = 10, left is 5, so the copy reads from column 7, writes from column 0 and is 5 wide.
  const int64_t left = std::max<int64_t>({0, -x0, -tx});
  const int64_t top = std::max<int64_t>({0, -y0, -ty});
  x0 += left, tx += left, ww -= left;
  y0 += top, ty += top, hh -= top;
  // Must follow the left and top cuts, since the room remaining is measured from the moved starts.
  // A start beyond the right or bottom edge makes this zero or negative, which the next test turns
  // into an empty span.
  ww = std::min<int64_t>({ww, src.Width - x0, dst.Width - tx});
  hh = std::min<int64_t>({hh, src.Height - y0, dst.Height - ty});
  if (ww <= 0 || hh <= 0) return CopySpan{0, 0, 0, 0, 0, 0};
  // Each start now lies inside its surface and each size fits there, so narrowing to 32 bits loses
  // nothing.
  return CopySpan{static_cast<int32_t>(x0), static_cast<int32_t>(y0), static_cast<int32_t>(ww),
                  static_cast<int32_t>(hh), static_cast<int32_t>(tx), static_cast<int32_t>(ty)};
}

// The part of a rectangle that lies on the surface, as [x0, x1) x [y0, y1).
struct Area {
  int32_t x0, y0, x1, y1;
};

Area ClipArea(const Surface& surface, int32_t x, int32_t y, int32_t w, int32_t h) {
  const int64_t right = static_cast<int64_t>(x) + AtLeastOne(w);
  const int64_t bottom = static_cast<int64_t>(y) + AtLeastOne(h);
  Area a;
  // std::clamp needs bounds in order, so the surface's size must not be negative.
  a.x0 = std::clamp(x, 0, surface.Width);
  a.y0 = std::clamp(y, 0, surface.Height);
  // Never below x0, so a rectangle wholly outside gives an empty range. At width 640, x = -10 and
  // w = 30 give [0, 20), while x = 700 and w = 5 give [640, 640).
  a.x1 = static_cast<int32_t>(std::max<int64_t>(a.x0, std::min<int64_t>(right, surface.Width)));
  a.y1 = static_cast<int32_t>(std::max<int64_t>(a.y0, std::min<int64_t>(bottom, surface.Height)));
  return a;
}

template <typename WritePixel>
void CopyWith(const Surface& src, int32_t sx, int32_t sy, int32_t w, int32_t h, Surface& dst, int32_t dx,
              int32_t dy, WritePixel write) {
  const CopySpan s = ClipCopy(src, sx, sy, w, h, dst, dx, dy);
  if (s.Empty()) return;
  // Rows go top to bottom, so a copy onto a lower, overlapping place in the same surface would
  // read rows it has already written.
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
    // Tested on the clipped destination column, so clipping does not shift the pattern. For even
    // pixels with s.dx = 3, row 2 has sum 5 and starts one column on, at 4; row 3 has sum 6 and
    // starts at 3.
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
  const Area a = ClipArea(surface, x, y, w, h);
  for (int32_t row = a.y0; row < a.y1; ++row)
    std::fill(surface.Row(row) + a.x0, surface.Row(row) + a.x1, colour);
}

void OutlineBlock(Surface& surface, int32_t x, int32_t y, int32_t w, int32_t h, uint8_t colour) {
  // Both far edges come from the uncut rectangle, so a side that lies off the surface is left out
  // instead of being drawn along the surface's border.
  const int64_t last = static_cast<int64_t>(y) + AtLeastOne(h) - 1;
  const int64_t right = static_cast<int64_t>(x) + AtLeastOne(w) - 1;
  const Area a = ClipArea(surface, x, y, w, h);
  for (int32_t row = a.y0; row < a.y1; ++row) {
    if (row == y || row == last) {
      std::fill(surface.Row(row) + a.x0, surface.Row(row) + a.x1, colour);
    } else {
      // ClipArea has bounded the row but not these two columns, hence the separate tests.
      if (x >= 0 && x < surface.Width) surface.Row(row)[x] = colour;
      if (right >= 0 && right < surface.Width) surface.Row(row)[right] = colour;
    }
  }
}

// Parity follows surface coordinates, not the rectangle's corner, so the patterns of neighbouring
// blocks join without a seam.
void ClearChecker(Surface& surface, int32_t x, int32_t y, int32_t w, int32_t h) {
  const Area a = ClipArea(surface, x, y, w, h);
  for (int32_t row = a.y0; row < a.y1; ++row)
    for (int32_t col = a.x0; col < a.x1; ++col)
      if (!IsEven(col, row)) surface.Row(row)[col] = 0;
}

void CopyBlock(const Surface& src, int32_t sx, int32_t sy, int32_t w, int32_t h, Surface& dst, int32_t dx,
               int32_t dy) {
  const CopySpan s = ClipCopy(src, sx, sy, w, h, dst, dx, dy);
  if (s.Empty()) return;
  for (int32_t j = 0; j < s.h; ++j) std::copy_n(src.Row(s.sy + j) + s.sx, s.w, dst.Row(s.dy + j) + s.dx);
}

void CopyBlockKeyed(const Surface& src, int32_t sx, int32_t sy, int32_t w, int32_t h, Surface& dst,
                    int32_t dx, int32_t dy) {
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

// Followed by CopyBlockKeyedOdd with the same arguments, this gives the result of one
// CopyBlockKeyed, provided the source is unchanged between the two.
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

// The source serves only as a mask: where it is not 0, the destination becomes 0, whatever the
// source's colour.
void EraseBlockEven(const Surface& src, int32_t sx, int32_t sy, int32_t w, int32_t h, Surface& dst,
                    int32_t dx, int32_t dy) {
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
