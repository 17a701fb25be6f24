// The pixel, rectangle and block-copy primitives.
#include "gfx/surface.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>

namespace glimdra {
namespace {

// Counts over the whole buffer, so tests pair it with a few position checks: the positions prove
// where a block landed, and the total proves that nothing else was written.
int CountOf(const Surface& s, uint8_t value) {
  int n = 0;
  for (uint8_t p : s.Pixels) n += p == value;
  return n;
}

// A background other than zero makes cleared or erased pixels visible, since a new Surface starts
// out all zero.
Surface Filled(int32_t w, int32_t h, uint8_t value) {
  Surface s(w, h);
  std::fill(s.Pixels.begin(), s.Pixels.end(), value);
  return s;
}

TEST(Pixels, OutsideTheSurfaceReadZeroAndWriteNothing) {
  Surface s = Filled(640, 400, 9);
  // The first four points lie one step past an edge. (640, 0) matters because a check on the
  // linear index alone would accept it: in a 640-wide buffer it is the same byte as (0, 1). The
  // INT_MIN/INT_MAX pair would overflow any index computed before the range check.
  for (auto [x, y] : {std::pair{-1, 0}, {640, 0}, {0, 400}, {0, -1}, {INT_MIN, INT_MAX}}) {
    EXPECT_EQ(PeekPixel(s, x, y), 0) << x << "," << y;
    PutPixel(s, x, y, 3);
  }
  // Counting every pixel also catches a write that wrapped into a neighbouring row.
  EXPECT_EQ(CountOf(s, 9), 640 * 400);
  // The last valid corner must still work, so the bounds check may not be one too strict.
  PutPixel(s, 639, 399, 3);
  EXPECT_EQ(PeekPixel(s, 639, 399), 3);
  EXPECT_EQ(s.Row(399)[639], 3);
}

TEST(FillBlock, WidthOrHeightBelowOneActsAsOne) {
  struct Case {
    int32_t w, h, columns, rows;
  };
  // Each case gives the size passed in, then the size expected after raising values below 1 to 1:
  // -7 by 3 must fill 1 by 3.
  for (const Case& c :
       {Case{0, 3, 1, 3}, Case{-7, 3, 1, 3}, Case{4, 0, 4, 1}, Case{4, -1, 4, 1}, Case{0, 0, 1, 1}}) {
    Surface s(20, 20);
    FillBlock(s, 5, 6, c.w, c.h, 7);
    EXPECT_EQ(CountOf(s, 7), c.columns * c.rows) << c.w << "x" << c.h;
    EXPECT_EQ(s.Row(6)[5], 7);
    EXPECT_EQ(s.Row(6 + c.rows - 1)[5 + c.columns - 1], 7);
  }
}

TEST(OutlineBlock, FillsFirstAndLastRowsAndOnlyTheSidesBetween) {
  Surface s(640, 400);
  OutlineBlock(s, 100, 160, 440, 80, 7);
  // The last column is 100 + 440 - 1 = 539 and the last row 160 + 80 - 1 = 239.
  for (int32_t x = 100; x <= 539; ++x) {
    EXPECT_EQ(s.Row(160)[x], 7);
    EXPECT_EQ(s.Row(239)[x], 7);
  }
  for (int32_t y = 161; y <= 238; ++y) {
    EXPECT_EQ(s.Row(y)[100], 7);
    EXPECT_EQ(s.Row(y)[539], 7);
  }
  // The two full rows already hold the corners, so each side adds only 80 - 2 = 78 pixels. The
  // exact total also proves the interior stayed empty.
  EXPECT_EQ(CountOf(s, 7), 2 * 440 + 2 * 78);
}

TEST(OutlineBlock, SingleRowAndSingleColumn) {
  Surface row(10, 10);
  OutlineBlock(row, 2, 3, 5, 1, 7);  // h = 1: the one row filled
  EXPECT_EQ(CountOf(row, 7), 5);
  for (int32_t x = 2; x < 7; ++x) EXPECT_EQ(row.Row(3)[x], 7);
  Surface column(10, 10);
  OutlineBlock(column, 4, 1, 1, 6, 7);  // w = 1: both edges in one column
  EXPECT_EQ(CountOf(column, 7), 6);
  for (int32_t y = 1; y < 7; ++y) EXPECT_EQ(column.Row(y)[4], 7);
  Surface flat(10, 10);
  OutlineBlock(flat, 4, 1, 0, 0, 7);  // below 1 acts as 1
  EXPECT_EQ(CountOf(flat, 7), 1);
}

TEST(ClearChecker, ClearsOddPixelsBySurfaceCoordinates) {
  Surface a = Filled(4, 4, 5);
  ClearChecker(a, 0, 0, 2, 2);
  EXPECT_EQ(a.Row(0)[0], 5);
  EXPECT_EQ(a.Row(0)[1], 0);
  EXPECT_EQ(a.Row(1)[0], 0);
  EXPECT_EQ(a.Row(1)[1], 5);
  EXPECT_EQ(CountOf(a, 0), 2);
  Surface b = Filled(4, 4, 5);
  // Starting at x = 1, the odd sums are at (1, 0) and (2, 1). Parity counted from the block's own
  // corner would clear (2, 0) and (1, 1) instead.
  ClearChecker(b, 1, 0, 2, 2);
  EXPECT_EQ(b.Row(0)[1], 0);
  EXPECT_EQ(b.Row(1)[2], 0);
  EXPECT_EQ(CountOf(b, 0), 2);
}

// The Part's table of block copies, written out as the rule for one pixel:
// what destination (X, Y) holds after a copy of source value s over d.
using PixelRule = std::function<uint8_t(uint8_t s, uint8_t d, int32_t X, int32_t Y)>;
bool Even(int32_t X, int32_t Y) { return ((X + Y) & 1) == 0; }

// The name is more than a label for failures: the size-below-one test searches it for "Odd" to
// decide whether an even pixel is written, so a new entry must be named to match its parity.
struct CopyCase {
  const char* name;
  BlockCopy copy;
  PixelRule rule;
};

const std::vector<CopyCase>& CopyCases() {
  static const std::vector<CopyCase> cases = {
      {"CopyBlock", CopyBlock, [](uint8_t s, uint8_t, int32_t, int32_t) { return s; }},
      {"CopyBlockKeyed", CopyBlockKeyed, [](uint8_t s, uint8_t d, int32_t, int32_t) { return s ? s : d; }},
      {"CopyBlockEven", CopyBlockEven,
       [](uint8_t s, uint8_t d, int32_t X, int32_t Y) { return Even(X, Y) ? s : d; }},
      {"CopyBlockOdd", CopyBlockOdd,
       [](uint8_t s, uint8_t d, int32_t X, int32_t Y) { return Even(X, Y) ? d : s; }},
      {"CopyBlockKeyedEven", CopyBlockKeyedEven,
       [](uint8_t s, uint8_t d, int32_t X, int32_t Y) { return s && Even(X, Y) ? s : d; }},
      {"CopyBlockKeyedOdd", CopyBlockKeyedOdd,
       [](uint8_t s, uint8_t d, int32_t X, int32_t Y) { return s && !Even(X, Y) ? s : d; }},
      {"EraseBlockEven", EraseBlockEven,
       [](uint8_t s, uint8_t d, int32_t X, int32_t Y) { return s && Even(X, Y) ? uint8_t{0} : d; }},
      {"EraseBlockOdd", EraseBlockOdd,
       [](uint8_t s, uint8_t d, int32_t X, int32_t Y) { return s && !Even(X, Y) ? uint8_t{0} : d; }},
  };
  return cases;
}

// Source positions of one parity and destinations of the other, so a copy
// that tested source parity instead would show.
TEST(BlockCopies, FollowTheirRuleWithDestinationParity) {
  // Zeros fall in every third column, and the other values run from 11 to 72. The destination
  // holds 200 to 249, so a copied, a kept and an erased pixel can't be mistaken for one another.
  Surface src(9, 7);
  for (size_t i = 0; i < src.Pixels.size(); ++i)
    src.Pixels[i] = i % 3 == 0 ? 0 : static_cast<uint8_t>(10 + i);
  for (const CopyCase& c : CopyCases()) {
    // The source block starts at (1, 2), an odd sum. Destination (3, 2) is odd too, while (4, 2)
    // and (0, 0) are even and flip the parity of every pixel.
    for (auto [dx, dy] : {std::pair{3, 2}, {4, 2}, {0, 0}}) {
      Surface dst(16, 12);
      for (size_t i = 0; i < dst.Pixels.size(); ++i) dst.Pixels[i] = static_cast<uint8_t>(200 + i % 50);
      // Starting from a copy of the destination means the final comparison also covers the pixels
      // around the block, which must not change.
      Surface expected = dst;
      const int32_t sx = 1, sy = 2, w = 6, h = 4;
      for (int32_t j = 0; j < h; ++j)
        for (int32_t i = 0; i < w; ++i) {
          uint8_t& d = expected.Row(dy + j)[dx + i];
          d = c.rule(src.Row(sy + j)[sx + i], d, dx + i, dy + j);
        }
      c.copy(src, sx, sy, w, h, dst, dx, dy);
      EXPECT_EQ(dst.Pixels, expected.Pixels) << c.name << " to " << dx << "," << dy;
    }
  }
}

TEST(BlockCopies, ParityFollowsTheDestinationWhateverTheSource) {
  Surface src = Filled(4, 2, 6);
  for (int32_t sx : {0, 1, 2}) {
    Surface dst(4, 1);
    CopyBlockEven(src, sx, 0, 2, 1, dst, 1, 0);
    EXPECT_EQ(dst.Row(0)[1], 0) << sx;
    EXPECT_EQ(dst.Row(0)[2], 6) << sx;
  }
}

TEST(BlockCopies, WidthOrHeightBelowOneCopiesOneColumnOrRow) {
  const Surface src = Filled(5, 5, 8);
  for (const CopyCase& c : CopyCases()) {
    Surface dst = Filled(5, 5, 3);
    c.copy(src, 0, 0, 0, -2, dst, 2, 2);
    int changed = 0;
    for (int32_t y = 0; y < 5; ++y)
      for (int32_t x = 0; x < 5; ++x) changed += dst.Row(y)[x] != 3;
    // The single pixel written is (2, 2), whose sum 4 is even, so the odd variants must leave the
    // surface untouched.
    const bool writesEvenPixel = std::string(c.name).find("Odd") == std::string::npos;
    EXPECT_EQ(changed, writesEvenPixel ? 1 : 0) << c.name;  // (2, 2) is even
    EXPECT_EQ(dst.Row(2)[2] != 3, writesEvenPixel) << c.name;
  }
}

TEST(BlockCopies, EraseWithAnEmptySourceChangesNothing) {
  const Surface src(6, 6);
  Surface dst = Filled(6, 6, 4);
  EraseBlockOdd(src, 0, 0, 6, 6, dst, 0, 0);
  EraseBlockEven(src, 0, 0, 6, 6, dst, 0, 0);
  EXPECT_EQ(CountOf(dst, 4), 36);
}

// The game never passes rectangles that leave a surface, but a primitive that
// gets one must not write outside it.
TEST(Primitives, RectanglesLeavingTheSurfaceAreCut) {
  Surface s(8, 8);
  // The block spans -5 to 4 on both axes, leaving 5 by 5 pixels visible.
  FillBlock(s, -5, -5, 10, 10, 1);
  EXPECT_EQ(CountOf(s, 1), 25);
  Surface t(8, 8);
  // 6 + INT_MAX doesn't fit in 32 bits, so the far edge has to be cut without overflowing; columns
  // and rows 6 and 7 remain.
  FillBlock(t, 6, 6, INT_MAX, INT_MAX, 1);
  EXPECT_EQ(CountOf(t, 1), 4);
  FillBlock(t, INT_MAX, INT_MIN, 5, 5, 2);
  OutlineBlock(t, INT_MAX - 1, INT_MAX - 1, INT_MAX, INT_MAX, 2);
  ClearChecker(t, INT_MIN, INT_MIN, 3, 3);
  EXPECT_EQ(CountOf(t, 2), 0);
  Surface o(8, 8);
  OutlineBlock(o, -2, -2, 6, 6, 3);  // only its right column and bottom row show
  // Column 3 and row 3 each show four pixels and share the corner (3, 3), hence 4 + 3.
  EXPECT_EQ(CountOf(o, 3), 4 + 3);
  const Surface src = Filled(8, 8, 9);
  for (const CopyCase& c : CopyCases()) {
    Surface dst(8, 8);
    c.copy(src, 0, 0, 8, 8, dst, 4, -4);
    // The source has only 2 by 2 pixels left from (6, 6), so the cut must follow the source's
    // edges as well as the destination's.
    c.copy(src, 6, 6, 8, 8, dst, 0, 0);
    c.copy(src, -3, 0, 4, 4, dst, INT_MAX, INT_MIN);
    c.copy(src, INT_MIN, INT_MAX, INT_MAX, INT_MAX, dst, 0, 0);
    // The first copy can reach only columns 4 to 7 of rows 0 to 3, and the second only columns and
    // rows 0 and 1. The last two have no visible part, so this area must stay zero.
    int outsideCut = 0;
    for (int32_t y = 4; y < 8; ++y)
      for (int32_t x = 2; x < 4; ++x) outsideCut += dst.Row(y)[x] != 0;
    EXPECT_EQ(outsideCut, 0) << c.name;
  }
  Surface dst(8, 8);
  CopyBlock(src, 0, 0, 8, 8, dst, 4, -4);
  EXPECT_EQ(CountOf(dst, 9), 16);
  // Destination row 3 receives source row 7, the last one; row 4 would need a row 8 that doesn't
  // exist.
  EXPECT_EQ(dst.Row(3)[4], 9);
  EXPECT_EQ(dst.Row(4)[4], 0);
}

}  // namespace
}  // namespace glimdra
