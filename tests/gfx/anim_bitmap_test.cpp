// Sprite sheets: loading, damaged files, drawing with clipping and every draw
// mode, and the run-aware copies.
#include "gfx/anim_bitmap.h"

#include <gtest/gtest.h>

#include <climits>

#include "gfx/sheet_codec.h"
#include "support/test_support.h"

namespace glimdra {
namespace {

// Checks how sprite sheets are loaded, kept and drawn. Small strips are encoded to file bytes,
// loaded back as plain or coded sheets and drawn with DrawFrame, and the target is compared with
// one worked out pixel by pixel. The run-aware copies are also called directly on rows laid out by
// hand or filled by a seeded generator, and compared with the block copies or with a slow
// reference walk. The last tests feed the loaders damaged bytes and real files in a temporary
// folder, to settle which fields of a sheet survive a failed load, a second load and a release.
constexpr int32_t kFrames = 3, kWidth = 10, kHeight = 4;

// Every pixel of the strip tells its frame, column and row: 1..120.
uint8_t Marker(int32_t frame, int32_t col, int32_t row) {
  // 40 is the pixel count of one frame and 10 its width, so no two pixels share a value: frame 2,
  // column 3, row 1 gives 1 + 40 + 10 + 3 = 54. The range 1..120 also avoids 0, which keyed
  // drawing leaves out, and 255, which starts a run mark.
  return static_cast<uint8_t>(1 + (frame - 1) * 40 + row * 10 + col);
}

// The frames are stacked downwards, so frame f, counted from 1, begins at row (f - 1) * kHeight.
Surface NumberedStrip() {
  Surface s(kWidth, kFrames * kHeight);
  for (int32_t f = 1; f <= kFrames; ++f)
    for (int32_t r = 0; r < kHeight; ++r)
      for (int32_t c = 0; c < kWidth; ++c) s.Row((f - 1) * kHeight + r)[c] = Marker(f, c, r);
  return s;
}

// Goes through the file encoder and the matching loader, so a drawing test also depends on both. A
// failed load is not reported here: the caller has to check Loaded. The trailer lists frames,
// frame width, frame height, then the X and Y offsets.
TAnimBitmap SheetFrom(const Surface& strip, SheetTrailer trailer, bool coded) {
  const std::vector<uint8_t> file = EncodeSheetFile(strip, trailer, coded);
  TAnimBitmap sheet;
  if (coded)
    LoadCodedSheetFromMemory(sheet, file.data(), file.size());
  else
    LoadPlainSheetFromMemory(sheet, file.data(), file.size());
  return sheet;
}

Surface Filled(int32_t w, int32_t h, uint8_t value) {
  Surface s(w, h);
  std::fill(s.Pixels.begin(), s.Pixels.end(), value);
  return s;
}

// The target as it must look after frame n is drawn opaquely at (x, y).
Surface Placed(Surface target, int32_t n, int32_t x, int32_t y) {
  // The position may be partly or wholly off the target, so this counts on PutPixel ignoring such
  // coordinates. The target is taken by value and the caller's surface stays as it was.
  for (int32_t r = 0; r < kHeight; ++r)
    for (int32_t c = 0; c < kWidth; ++c) PutPixel(target, x + c, y + r, Marker(n, c, r));
  return target;
}

TEST(DrawFrame, ClipsAtAllFourEdges) {
  const TAnimBitmap sheet = SheetFrom(NumberedStrip(), {kFrames, kWidth, kHeight, 0, 0}, true);
  ASSERT_TRUE(sheet.Loaded);
  struct Case {
    int32_t x, y;
    int visible;  // pixels of the frame on the target
  };
  // The counts are visible columns times visible rows of a 10 by 4 frame on a 640 by 400 target.
  // At (636, 398) 4 columns and 2 rows remain, giving 8; at (-5, -3) it is 5 columns and 1 row,
  // giving 5.
  const Case cases[] = {
      {100, 100, 40}, {-5, 7, 20},     {638, 7, 8},     {50, -3, 10},    {50, 398, 20},
      {-5, -3, 5},    {636, 398, 8},   {-10, 7, 0},     {640, 7, 0},     {50, -4, 0},
      {50, 400, 0},   {INT_MIN, 0, 0}, {INT_MAX, 0, 0}, {0, INT_MAX, 0}, {0, INT_MIN, 0},
  };
  for (const Case& c : cases) {
    Surface target = Filled(640, 400, 250);
    DrawFrame(sheet, 2, target, c.x, c.y);
    // Placed() adds the column and row to the position, which would overflow a signed integer near
    // INT_MAX. For those extreme cases only the pixel count below is checked.
    if (c.x > INT_MIN / 2 && c.x < INT_MAX / 2 && c.y > INT_MIN / 2 && c.y < INT_MAX / 2) {
      EXPECT_EQ(target.Pixels, Placed(Filled(640, 400, 250), 2, c.x, c.y).Pixels) << c.x << "," << c.y;
    }
    // The background 250 lies outside the markers 1..120, so each pixel that differs from it was
    // drawn.
    int drawn = 0;
    for (uint8_t p : target.Pixels) drawn += p != 250;
    EXPECT_EQ(drawn, c.visible) << c.x << "," << c.y;
  }
  // The Part's own example: x = -5 shows columns 5..9 at 0..4.
  Surface target(640, 400);
  DrawFrame(sheet, 1, target, -5, 0);
  EXPECT_EQ(target.Row(0)[0], Marker(1, 5, 0));
  EXPECT_EQ(target.Row(0)[4], Marker(1, 9, 0));
  // The frame's right edge falls at -5 + 10 = 5, so this pixel is the first one past it and keeps
  // the zero it had before.
  EXPECT_EQ(target.Row(0)[5], 0);
}

TEST(DrawFrame, DrawsOnlyFramesOneToFrames) {
  const TAnimBitmap sheet = SheetFrom(NumberedStrip(), {kFrames, kWidth, kHeight, 0, 0}, true);
  // Frame numbers start at 1. The extremes are here because a row offset worked out from them
  // before the range check would overflow.
  for (int32_t n : {0, -1, kFrames + 1, INT_MAX, INT_MIN}) {
    Surface target = Filled(20, 20, 250);
    DrawFrame(sheet, n, target, 2, 2);
    EXPECT_EQ(target.Pixels, Filled(20, 20, 250).Pixels) << n;
  }
  Surface target = Filled(20, 20, 250);
  DrawFrame(sheet, kFrames, target, 2, 3);
  EXPECT_EQ(target.Pixels, Placed(Filled(20, 20, 250), kFrames, 2, 3).Pixels);
}

// The Part's mode table as the rule for one pixel.
uint8_t ModeRule(uint16_t mode, uint8_t s, uint8_t d, int32_t X, int32_t Y) {
  // Even and odd go by the position on the target, not within the frame. The order of the tests
  // below settles modes that combine several flags: erasing comes before copying, and even comes
  // before odd.
  const bool even = ((X + Y) & 1) == 0;
  if (!(mode & dmVisible)) return d;
  // Erasing looks at the source even without dmKeyed: a zero source pixel leaves the target alone,
  // while any other value writes 0 and not its own colour.
  if (mode & dmEraseEven) return s && even ? 0 : d;
  if (mode & dmEraseOdd) return s && !even ? 0 : d;
  if ((mode & dmEven) && (mode & dmKeyed)) return s && even ? s : d;
  if ((mode & dmOdd) && (mode & dmKeyed)) return s && !even ? s : d;
  if (mode & dmKeyed) return s ? s : d;
  if (mode & dmEven) return even ? s : d;
  if (mode & dmOdd) return even ? d : s;
  return s;
}

TEST(DrawFrame, EveryModeOfTheTableOnPlainAndCodedSheets) {
  // Zeros, but never three in a row: no run marks, so both kinds hold the
  // same bytes and the unkeyed modes must agree too.
  Surface strip(7, 2 * 5);
  for (size_t i = 0; i < strip.Pixels.size(); ++i)
    strip.Pixels[i] = i % 3 == 1 ? 0 : static_cast<uint8_t>(30 + i);
  for (bool coded : {false, true}) {
    TAnimBitmap sheet = SheetFrom(strip, {2, 7, 5, 0, 0}, coded);
    ASSERT_TRUE(sheet.Loaded);
    // The range takes in contradictory combinations too, such as both erase flags at once, so the
    // precedence in ModeRule() is tested along with the ordinary modes.
    for (uint16_t mode = 0; mode < 64; ++mode) {
      sheet.Mode = mode;
      Surface target(20, 20);
      // The background runs from 150 to 156. It is never 0, so an erased pixel shows, and it never
      // equals a strip value, which is 0 or 30..99.
      for (size_t i = 0; i < target.Pixels.size(); ++i) target.Pixels[i] = static_cast<uint8_t>(150 + i % 7);
      Surface expected = target;
      // 3 + 4 is odd, so the frame's top left pixel lands on an odd target pixel. A copy that took
      // its parity from the frame would fail here.
      const int32_t x = 3, y = 4;
      // Frame 2 of this strip starts at row 5, hence the 5 + r below.
      for (int32_t r = 0; r < 5; ++r)
        for (int32_t c = 0; c < 7; ++c) {
          uint8_t& d = expected.Row(y + r)[x + c];
          d = ModeRule(mode, strip.Row(5 + r)[c], d, x + c, y + r);
        }
      DrawFrame(sheet, 2, target, x, y);
      EXPECT_EQ(target.Pixels, expected.Pixels) << "mode " << mode << (coded ? " coded" : " plain");
    }
  }
}

TEST(DrawFrame, NamedModes) {
  Surface strip = Filled(4, 2, 9);
  // One transparent pixel, on an even position, tells the keyed modes from the unkeyed ones.
  strip.Row(0)[0] = 0;
  TAnimBitmap sheet = SheetFrom(strip, {1, 4, 2, 0, 0}, true);
  // Mode 19 erases and does not copy.
  sheet.Mode = dmVisible | dmKeyed | dmEraseEven;
  Surface target = Filled(4, 2, 5);
  DrawFrame(sheet, 1, target, 0, 0);
  // The even pixels are columns 0 and 2 of the first row and 1 and 3 of the second. All become 0
  // except the first, whose source pixel is 0 and so erases nothing.
  EXPECT_EQ(target.Pixels, (std::vector<uint8_t>{5, 5, 0, 5, 5, 0, 5, 0}));
  // Mode 13 copies without key onto even pixels only.
  sheet.Mode = dmVisible | dmEven | dmOdd;
  target = Filled(4, 2, 5);
  DrawFrame(sheet, 1, target, 0, 0);
  // The first pixel becomes 0 here because without the key a zero is copied like any other value.
  // With both parities set, the even one decides.
  EXPECT_EQ(target.Pixels, (std::vector<uint8_t>{0, 5, 9, 5, 5, 9, 5, 9}));
  // Without dmVisible nothing at all.
  for (uint16_t mode : {0, 2, 6, 16, 62}) {
    sheet.Mode = mode;
    target = Filled(4, 2, 5);
    DrawFrame(sheet, 1, target, 0, 0);
    EXPECT_EQ(target.Pixels, Filled(4, 2, 5).Pixels) << mode;
  }
}

// A source row laid out by hand, marks included.
Surface Row(const std::vector<uint8_t>& pixels) {
  // Skips the encoder, so a 255 in the list reaches the copies as a mark exactly where it was
  // written. The surface is one row high and as wide as the list.
  Surface s(static_cast<int32_t>(pixels.size()), 1);
  s.Pixels = pixels;
  return s;
}

// A mark is 255 followed by a count of two bytes, low byte first. It covers count + 1 columns
// starting with its own, so the next pixel read here is column 0 + 9 + 1 = 10.
TEST(RunCopies, SkipMarkedColumnsWithoutReadingThem) {
  // 255 with count 9 covers columns 0..9; the 99s inside must never show.
  const Surface src = Row({255, 9, 0, 99, 99, 99, 99, 99, 99, 99, 5, 6, 0, 7});
  Surface dst = Filled(14, 1, 44);
  CopyRunsKeyed(src, 0, 0, 14, 1, dst, 0, 0);
  EXPECT_EQ(dst.Pixels, (std::vector<uint8_t>{44, 44, 44, 44, 44, 44, 44, 44, 44, 44, 5, 6, 44, 7}));
}

TEST(RunCopies, RunsEndTheirRow) {
  struct Case {
    const char* what;
    std::vector<uint8_t> row;
    std::vector<uint8_t> expected;
  };
  // A mark needs two more columns for its count. Where they do not fit, as with 255 in the last
  // column or the last but one, the rest of the row is transparent. In the last case the run
  // covers columns 1..4 and ends exactly at width 5.
  const Case cases[] = {
      {"count past the row end", {1, 255, 50, 0, 99, 99}, {1, 44, 44, 44, 44, 44}},
      {"mark in the last column", {1, 2, 3, 4, 255}, {1, 2, 3, 4, 44}},
      {"count cut by the row end", {1, 2, 3, 255, 7}, {1, 2, 3, 44, 44}},
      {"run exactly to the end", {8, 255, 3, 0, 99}, {8, 44, 44, 44, 44}},
  };
  for (const Case& c : cases) {
    // Two rows: the second must be drawn whole whatever the first did.
    const int32_t w = static_cast<int32_t>(c.row.size());
    Surface src(w, 2);
    std::copy(c.row.begin(), c.row.end(), src.Row(0));
    // Solid 3s make a skip that leaks out of the first row visible as 44s in the second.
    std::fill(src.Row(1), src.Row(1) + w, 3);
    Surface dst = Filled(w, 2, 44);
    CopyRunsKeyed(src, 0, 0, w, 2, dst, 0, 0);
    EXPECT_EQ(std::vector<uint8_t>(dst.Row(0), dst.Row(0) + w), c.expected) << c.what;
    EXPECT_EQ(std::vector<uint8_t>(dst.Row(1), dst.Row(1) + w), std::vector<uint8_t>(w, 3)) << c.what;
  }
}

// A rectangle may start in the middle of a run, where the bytes are leftovers and not pixels. The
// copy therefore has to walk from column 0 to know that columns 5..9 are covered; only columns 10
// and 11 are drawn, at 5 and 6.
TEST(RunCopies, LeftClippedRectangleResolvesMarksFromTheRowStart) {
  const Surface src = Row({255, 9, 0, 99, 99, 99, 99, 99, 99, 99, 5, 6});
  Surface dst = Filled(7, 1, 44);
  CopyRunsKeyed(src, 5, 0, 7, 1, dst, 0, 0);  // starts inside the run
  EXPECT_EQ(dst.Pixels, (std::vector<uint8_t>{44, 44, 44, 44, 44, 5, 6}));
  // The same through DrawFrame: a coded frame at x = -4 whose rows begin with
  // a long transparent run.
  Surface strip(12, 2);
  for (int32_t y = 0; y < 2; ++y)
    for (int32_t x = 0; x < 12; ++x) strip.Row(y)[x] = x < 8 ? 0 : static_cast<uint8_t>(20 + x + y);
  const TAnimBitmap sheet = SheetFrom(strip, {1, 12, 2, 0, 0}, true);
  // Makes sure the encoder really turned the eight leading zeros into a mark; otherwise the
  // drawing below would not exercise a clipped run at all.
  ASSERT_EQ(sheet.Picture->Row(0)[0], 255);
  Surface target = Filled(20, 2, 44);
  DrawFrame(sheet, 1, target, -4, 0);
  for (int32_t y = 0; y < 2; ++y)
    for (int32_t x = 0; x < 8; ++x)
      EXPECT_EQ(target.Row(y)[x], x < 4 ? 44 : strip.Row(y)[x + 4]) << x << "," << y;
}

// The first copy must stop after column 3 although the span of solid pixels goes on. In the second
// the mark at column 5 jumps to 5 + 3 + 1 = 9, past the rectangle's end at 8, so the 6 in column 9
// must not be written.
TEST(RunCopies, RightClipCutsSpansAndSkips) {
  const Surface src = Row({1, 2, 3, 4, 5, 255, 3, 0, 0, 6});
  Surface dst = Filled(10, 1, 44);
  CopyRunsKeyed(src, 1, 0, 3, 1, dst, 1, 0);
  EXPECT_EQ(dst.Pixels, (std::vector<uint8_t>{44, 2, 3, 4, 44, 44, 44, 44, 44, 44}));
  dst = Filled(10, 1, 44);
  CopyRunsKeyed(src, 4, 0, 4, 1, dst, 4, 0);  // ends inside the skip
  EXPECT_EQ(dst.Pixels, (std::vector<uint8_t>{44, 44, 44, 44, 5, 44, 44, 44, 44, 44}));
}

// Without any 255 in the source the run-aware copies must do exactly what
// their block counterparts do, parity by destination included.
TEST(RunCopies, MatchTheBlockCopiesWhereThereAreNoMarks) {
  const std::pair<BlockCopy, BlockCopy> pairs[] = {
      {CopyRunsKeyed, CopyBlockKeyed},       {CopyRunsKeyedEven, CopyBlockKeyedEven},
      {CopyRunsKeyedOdd, CopyBlockKeyedOdd}, {EraseRunsEven, EraseBlockEven},
      {EraseRunsOdd, EraseBlockOdd},
  };
  Surface src(41, 9);
  uint32_t state = 7;
  for (auto& p : src.Pixels) {
    // The unsigned multiplication wraps by design, and the fixed seed gives the same pixels on
    // every run.
    state = state * 1664525u + 1013904223u;
    // About a third of the pixels are 0 and the others lie in 1..254. 255 must not occur, since
    // the run-aware copies would take it for a mark and the block copies for a colour.
    p = (state >> 24) % 3 == 0 ? 0 : static_cast<uint8_t>(1 + (state >> 8) % 254);
  }
  int i = 0;
  for (auto [runs, block] : pairs) {
    // dx + dy is even in two of the placements and odd in the other two, so both parities of the
    // starting pixel are met.
    for (auto [sx, dx, dy] : {std::tuple{0, 0, 0}, {3, 5, 2}, {2, 7, 1}, {5, 0, 3}}) {
      Surface a = Filled(60, 14, 200), b = Filled(60, 14, 200);
      runs(src, sx, 1, 41 - sx, 7, a, dx, dy);
      block(src, sx, 1, 41 - sx, 7, b, dx, dy);
      EXPECT_EQ(a.Pixels, b.Pixels) << "pair " << i << " at " << sx << "," << dx << "," << dy;
    }
    ++i;
  }
}

// The rule of the run-aware copies, pixel by pixel: walk the source row from
// column 0, skip what marks cover, write only columns sx..sx+w-1.
void ReferenceRunCopy(int kind, const Surface& src, int32_t sx, int32_t sy, int32_t w, int32_t h,
                      Surface& dst, int32_t dx, int32_t dy) {
  for (int32_t j = 0; j < h; ++j) {
    const uint8_t* row = src.Row(sy + j);
    // Starts at column 0 and not at sx, because a mark to the left of the rectangle can cover its
    // first columns. This reference does no clipping of its own: the caller must pass a rectangle
    // that fits both surfaces.
    for (int64_t c = 0; c < sx + w;) {
      const uint8_t v = row[c];
      if (v == 255) {
        // The count would reach past the row, so nothing more is drawn in it and no byte beyond
        // the row is read.
        if (c + 2 >= src.Width) break;
        // For 255, 9, 0 this is 9 + 1 = 10 columns, the mark's own included. The largest step is
        // 65536, which simply ends the loop.
        c += (row[c + 1] | row[c + 2] << 8) + 1;
        continue;
      }
      if (c >= sx && v != 0) {
        const int32_t X = dx + static_cast<int32_t>(c - sx), Y = dy + j;
        const bool even = ((X + Y) & 1) == 0;
        uint8_t& d = dst.Row(Y)[X];
        if (kind == 0) d = v;
        if (kind == 1 && even) d = v;
        if (kind == 2 && !even) d = v;
        if (kind == 3 && even) d = 0;
        if (kind == 4 && !even) d = 0;
      }
      ++c;
    }
  }
}

// Wide rows with marks anywhere, clipped anywhere, drawn anywhere: the fast
// sixteen- and sixty-four-pixel paths must agree with the rule.
TEST(RunCopies, AgreeWithTheRuleOnRandomMarkedRows) {
  // The order must match the kind numbers 0..4 in ReferenceRunCopy(), since one index picks both.
  const BlockCopy copies[] = {CopyRunsKeyed, CopyRunsKeyedEven, CopyRunsKeyedOdd, EraseRunsEven,
                              EraseRunsOdd};
  uint32_t state = 99;
  // Gives 0..n-1. The lowest eight bits are dropped because they repeat after short periods in a
  // generator of this type.
  auto next = [&](uint32_t n) {
    state = state * 1664525u + 1013904223u;
    return (state >> 8) % n;
  };
  for (int round = 0; round < 400; ++round) {
    const int32_t width = 1 + static_cast<int32_t>(next(150)), height = 1 + static_cast<int32_t>(next(4));
    Surface src(width, height);
    for (auto& p : src.Pixels) {
      // About 20 in 100 pixels are 0 and 6 in 100 are marks; the rest are 1..254.
      const uint32_t r = next(100);
      p = r < 20 ? 0 : r < 26 ? 255 : static_cast<uint8_t>(1 + next(254));
    }
    // Some counts small enough to land inside the row.
    for (size_t k = 0; k + 2 < src.Pixels.size(); ++k)
      if (src.Pixels[k] == 255 && next(2) == 0) {
        // Gives a count of 2..41. A mark left with random count bytes mostly has a high byte above
        // 0 and so runs past the end of its row, whose width is at most 150. The loop ignores row
        // ends, so a mark in a last column changes the start of the next row, which is harmless as
        // source data.
        src.Pixels[k + 1] = static_cast<uint8_t>(2 + next(40));
        src.Pixels[k + 2] = 0;
      }
    // The ranges from here to dy keep the rectangle inside both surfaces, as ReferenceRunCopy()
    // requires: sx + w is at most width, and dx + w at most dstWidth.
    const int32_t sx = static_cast<int32_t>(next(static_cast<uint32_t>(width)));
    const int32_t w = 1 + static_cast<int32_t>(next(static_cast<uint32_t>(width - sx)));
    const int32_t dstWidth = w + static_cast<int32_t>(next(40)),
                  dstHeight = height + static_cast<int32_t>(next(3));
    const int32_t dx = static_cast<int32_t>(next(static_cast<uint32_t>(dstWidth - w + 1)));
    const int32_t dy = static_cast<int32_t>(next(static_cast<uint32_t>(dstHeight - height + 1)));
    const int kind = static_cast<int>(next(5));
    Surface got(dstWidth, dstHeight);
    // A background of 100..149 holds no 0, so erased pixels differ from untouched ones.
    for (auto& p : got.Pixels) p = static_cast<uint8_t>(100 + next(50));
    Surface expected = got;
    copies[kind](src, sx, 0, w, height, got, dx, dy);
    ReferenceRunCopy(kind, src, sx, 0, w, height, expected, dx, dy);
    ASSERT_EQ(got.Pixels, expected.Pixels) << "round " << round << " kind " << kind << " width " << width
                                           << " sx " << sx << " w " << w << " dx " << dx;
  }
}

TEST(RunCopies, RectanglesLeavingTheSurfacesAreCut) {
  const Surface src = Row({1, 2, 255, 5, 0, 0, 0, 9});
  for (BlockCopy copy : {CopyRunsKeyed, CopyRunsKeyedEven, CopyRunsKeyedOdd, EraseRunsEven, EraseRunsOdd}) {
    Surface dst = Filled(4, 2, 44);
    // These four calls leave the target on the right, leave it at the top left with more rows than
    // the source has, use extreme values, and read past the source's right edge. The loop only
    // asks that they return with the target's size unchanged; the pixels are checked once, further
    // down.
    copy(src, 0, 0, 8, 1, dst, 2, 1);
    copy(src, 0, 0, 8, 5, dst, -3, -1);
    copy(src, -5, 0, INT_MAX, INT_MAX, dst, INT_MIN, INT_MAX);
    copy(src, 7, 0, 8, 1, dst, 3, 0);
    EXPECT_EQ(dst.Pixels.size(), 8u);
  }
  Surface dst = Filled(4, 2, 44);
  CopyRunsKeyed(src, 0, 0, 8, 1, dst, 2, 1);
  // Placed at column 2 of a target 4 wide, only source columns 0 and 1 fit, and they land in the
  // second row.
  EXPECT_EQ(dst.Pixels, (std::vector<uint8_t>{44, 44, 44, 44, 44, 44, 1, 2}));
}

// Damaged files leave the sheet not loaded; the trailer values read stay.
TEST(SheetLoading, DamagedFilesLeaveTheSheetNotLoaded) {
  const Surface strip = NumberedStrip();
  const std::vector<uint8_t> good = EncodeSheetFile(strip, {kFrames, kWidth, kHeight, 0, 0}, true);
  // The picture stays intact and only the trailer is changed, so these cases reach the checks of
  // the trailer against the picture.
  auto withTrailer = [&](SheetTrailer t) {
    std::vector<uint8_t> bytes = EncodeSheetFile(strip, t, true);
    return bytes;
  };
  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
  };
  std::vector<uint8_t> badSignature = good;
  badSignature[0] = 'X';
  std::vector<uint8_t> fourBit = good;
  fourBit[28] = 4;
  std::vector<uint8_t> hugeWidth = good;
  // Sets the highest byte of the width, which is stored low byte first, making it more than two
  // billion.
  hugeWidth[21] = 0x7f;
  // Some trailers are chosen to defeat a check of the product alone, the picture being 12 rows
  // high. -3 * -4 is 12; 1073741827 * 4 is 2^32 + 12, which wraps to 12 in 32 bits; 65536 * 65536
  // wraps to 0. The signs and the full product therefore have to be checked as well.
  const Case cases[] = {
      {"empty", {}},
      {"shorter than the trailer", std::vector<uint8_t>(good.begin(), good.begin() + 19)},
      {"trailer only", std::vector<uint8_t>(good.end() - 20, good.end())},
      {"cut in the pixels",
       [&] {
         std::vector<uint8_t> b(good.begin(), good.end() - 60);
         b.insert(b.end(), good.end() - 20, good.end());
         return b;
       }()},
      {"trailer missing", std::vector<uint8_t>(good.begin(), good.end() - 20)},
      {"bad signature", badSignature},
      {"4-bit picture", fourBit},
      {"huge width", hugeWidth},
      {"height mismatch", withTrailer({4, kWidth, 30, 0, 0})},
      {"zero frames", withTrailer({0, kWidth, kHeight, 0, 0})},
      {"negative frames", withTrailer({-3, kWidth, -kHeight, 0, 0})},
      {"zero frame height", withTrailer({kFrames, kWidth, 0, 0, 0})},
      {"zero frame width", withTrailer({kFrames, 0, kHeight, 0, 0})},
      {"negative frame width", withTrailer({kFrames, -kWidth, kHeight, 0, 0})},
      {"frame width not the picture width", withTrailer({kFrames, kWidth + 1, kHeight, 0, 0})},
      {"product overflowing to the height", withTrailer({1073741827, kWidth, 4, 0, 0})},
      {"product overflowing to zero", withTrailer({65536, kWidth, 65536, 0, 0})},
  };
  for (const Case& c : cases) {
    // The bytes were all made as coded files, but the plain loader has to refuse them just the
    // same.
    for (bool coded : {true, false}) {
      TAnimBitmap sheet;
      if (coded)
        LoadCodedSheetFromMemory(sheet, c.bytes.data(), c.bytes.size());
      else
        LoadPlainSheetFromMemory(sheet, c.bytes.data(), c.bytes.size());
      EXPECT_FALSE(sheet.Loaded) << c.what;
      EXPECT_FALSE(sheet.RunSkip) << c.what;
      EXPECT_EQ(sheet.Picture, nullptr) << c.what;
      Surface target = Filled(20, 20, 250);
      DrawFrame(sheet, 1, target, 0, 0);
      EXPECT_EQ(target.Pixels, Filled(20, 20, 250).Pixels) << c.what;
    }
  }
  // The Part's example: 4 frames of 30 rows over a picture of 119 rows.
  const std::vector<uint8_t> short119 = EncodeSheetFile(Surface(8, 119), {4, 8, 30, 1, 2}, true);
  TAnimBitmap sheet;
  LoadCodedSheetFromMemory(sheet, short119.data(), short119.size());
  EXPECT_FALSE(sheet.Loaded);
  // The frames need 4 * 30 = 120 rows, one more than there are. The trailer's values can still be
  // read from the sheet, so they say nothing about whether it may be drawn; Loaded does.
  EXPECT_EQ(sheet.Frames, 4);
  EXPECT_EQ(sheet.FrameHeight, 30);
  EXPECT_EQ(sheet.OffsetY, 2);
}

TEST(SheetLoading, AlreadyLoadedStaysAndReleaseOfNotLoadedDoesNothing) {
  testing::TempFolder folder;
  ASSERT_TRUE(
      WriteSheetFile(folder.At("DATA/cbw.cnz"), NumberedStrip(), {kFrames, kWidth, kHeight, 3, 4}, true));
  ASSERT_TRUE(WriteSheetFile(folder.At("DATA/Other.cnz"), Surface(5, 5), {1, 5, 5, 0, 0}, true));
  TAnimBitmap sheet;
  LoadCodedSheet(sheet, folder.Folders(), "DATA\\cbw.cnz");
  ASSERT_TRUE(sheet.Loaded);
  const auto picture = sheet.Picture;
  // A value set by hand shows whether either of the next two loads touches the sheet. Both must
  // leave it alone, whichever kind the sheet was loaded as.
  sheet.Mode = 17;
  LoadCodedSheet(sheet, folder.Folders(), "DATA\\Other.cnz");
  LoadPlainSheet(sheet, folder.Folders(), "DATA\\Other.cnz");
  EXPECT_EQ(sheet.Picture, picture);
  EXPECT_EQ(sheet.Frames, kFrames);
  EXPECT_EQ(sheet.Mode, 17);
  EXPECT_TRUE(sheet.RunSkip);

  ReleaseSheet(sheet);
  EXPECT_FALSE(sheet.Loaded);
  EXPECT_FALSE(sheet.RunSkip);
  EXPECT_EQ(sheet.Picture, nullptr);
  EXPECT_EQ(sheet.Frames, kFrames);  // sizes and offsets stay after a release
  EXPECT_EQ(sheet.OffsetX, 3);
  // An odd width put in by hand proves that releasing a sheet that is not loaded changes no field.
  sheet.FrameWidth = 77;
  ReleaseSheet(sheet);
  EXPECT_EQ(sheet.FrameWidth, 77);
  EXPECT_FALSE(sheet.Loaded);

  // A borrowed picture is only forgotten.
  LoadCodedSheet(sheet, folder.Folders(), "DATA\\cbw.cnz");
  ASSERT_TRUE(sheet.Loaded);
  // Releasing a borrowed sheet clears the flags but leaves the Picture pointer, unlike the release
  // above that sets it to null. Code that wants to know whether a sheet is usable must ask Loaded,
  // not Picture.
  sheet.Borrowed = true;
  const auto borrowed = sheet.Picture;
  ReleaseSheet(sheet);
  EXPECT_FALSE(sheet.Loaded);
  EXPECT_FALSE(sheet.Borrowed);
  EXPECT_EQ(sheet.Picture, borrowed);
}

TEST(SheetLoading, FileNamesAreTheGameNamesAndMissingFilesLeaveItUnloaded) {
  testing::TempFolder folder;
  ASSERT_TRUE(
      WriteSheetFile(folder.At("DATA/Field9.bg"), NumberedStrip(), {kFrames, kWidth, kHeight, 0, 0}, false));
  TAnimBitmap plain;
  // The name differs from the file on disk in letter case and in its separator, and must still
  // find it.
  LoadPlainSheet(plain, folder.Folders(), "DATA\\FIELD9.BG");
  EXPECT_TRUE(plain.Loaded);
  EXPECT_EQ(plain.Mode, ModePlain);
  EXPECT_EQ(plain.Picture->Pixels, NumberedStrip().Pixels);
  TAnimBitmap missing;
  // The mode is set before the load to show that a missing file leaves it unchanged, whereas the
  // successful load above set ModePlain.
  missing.Mode = 5;
  LoadCodedSheet(missing, folder.Folders(), "DATA\\nothere.cnz");
  EXPECT_FALSE(missing.Loaded);
  EXPECT_EQ(missing.Mode, 5);
  LoadCodedSheet(missing, folder.Folders(), "../DATA/Field9.bg");
  EXPECT_FALSE(missing.Loaded);
}

}  // namespace
}  // namespace glimdra
