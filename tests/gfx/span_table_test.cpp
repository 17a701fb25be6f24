// The opaque spans that coded sheets keep for drawing: which columns they
// hold, and that drawing through them gives exactly what the run-aware
// copies give, in every mode, at every clip.
#include "gfx/span_table.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "gfx/anim_bitmap.h"
#include "gfx/sheet_codec.h"

namespace glimdra {
namespace {

using Spans = std::vector<std::pair<int32_t, int32_t>>;  // start, length

Spans RowSpans(const SpanTable& t, int32_t row) {
  Spans out;
  for (uint32_t i = t.RowFirst[row]; i < t.RowFirst[row + 1]; ++i)
    out.emplace_back(t.Spans[i].Start, t.Spans[i].Length);
  return out;
}

TEST(SpanTable, FollowsTheMarksAsTheRunWalkDoes) {
  struct Case {
    const char* what;
    std::vector<uint8_t> row;
    Spans expected;
  };
  const Case cases[] = {
      {"no key at all", {1, 2, 3, 4}, {{0, 4}}},
      {"stray zeros split spans", {0, 5, 6, 0, 7, 0}, {{1, 2}, {4, 1}}},
      {"mark hides its count and what follows", {4, 255, 4, 0, 9, 9, 8, 7}, {{0, 1}, {6, 2}}},
      {"bytes after a mark may look like marks", {255, 5, 0, 255, 9, 0, 3}, {{6, 1}}},
      {"count past the row end", {1, 2, 255, 40, 0, 9}, {{0, 2}}},
      {"mark in the last column", {1, 2, 255}, {{0, 2}}},
      {"count cut by the row end", {1, 2, 3, 255, 7}, {{0, 3}}},
      {"count 0 hides only the mark", {6, 255, 0, 0, 7}, {{0, 1}, {4, 1}}},
      {"count 1 hides the mark and one byte", {255, 1, 0, 8, 9}, {{3, 2}}},
      {"count 2 resumes right after the count", {255, 2, 0, 8}, {{3, 1}}},
      {"all key", {0, 0, 0}, {}},
  };
  for (const Case& c : cases) {
    const int32_t w = static_cast<int32_t>(c.row.size());
    // The second row must be walked on its own whatever the first did.
    Surface picture(w, 2);
    std::copy(c.row.begin(), c.row.end(), picture.Row(0));
    std::fill(picture.Row(1), picture.Row(1) + w, 3);
    const auto table = BuildSpanTable(picture);
    ASSERT_NE(table, nullptr) << c.what;
    EXPECT_EQ(table->Source, &picture);
    EXPECT_EQ(RowSpans(*table, 0), c.expected) << c.what;
    EXPECT_EQ(RowSpans(*table, 1), (Spans{{0, w}})) << c.what;
  }
  EXPECT_EQ(BuildSpanTable(Surface()), nullptr);
}

void AppendI32(std::vector<uint8_t>& bytes, int32_t v) {
  for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * i)));
}

// A coded file holding exactly `stored`: marks with any count, damaged ones
// too, go in as they are.
std::vector<uint8_t> CodedFile(const Surface& stored, int32_t frames) {
  std::vector<uint8_t> bytes = WriteBmp8(stored);
  for (int32_t v : {frames, stored.Width, stored.Height / frames, 0, 0}) AppendI32(bytes, v);
  return bytes;
}

struct Random {
  uint32_t state;
  uint32_t Next(uint32_t n) {
    state = state * 1664525u + 1013904223u;
    return (state >> 8) % n;
  }
  int32_t Between(int32_t lo, int32_t hi) {
    return lo + static_cast<int32_t>(Next(static_cast<uint32_t>(hi - lo + 1)));
  }
};

// Opaque stretches, key runs, stray zeros and marks whose counts land inside
// the row, on its last column, past its end, or are 0 and 1.
Surface RandomStoredPicture(Random& rnd, int32_t width, int32_t height) {
  Surface s(width, height);
  for (int32_t y = 0; y < height; ++y) {
    uint8_t* row = s.Row(y);
    for (int32_t x = 0; x < width;) {
      const uint32_t kind = rnd.Next(10);
      const int32_t len = rnd.Between(1, 24);
      if (kind < 5) {
        for (int32_t k = 0; k < len && x < width; ++k, ++x) row[x] = static_cast<uint8_t>(1 + rnd.Next(254));
      } else if (kind < 7) {
        for (int32_t k = 0; k < len && x < width; ++k, ++x) row[x] = 0;
      } else {
        row[x] = 255;
        const uint32_t count = rnd.Next(4) == 0 ? rnd.Next(2) + (rnd.Next(2) ? 0u : 300u) : rnd.Next(40) + 2;
        if (x + 1 < width) row[x + 1] = static_cast<uint8_t>(count);
        if (x + 2 < width) row[x + 2] = static_cast<uint8_t>(count >> 8);
        // Skipped bytes hold colours and marks that must never be drawn.
        for (int32_t k = 3; k < len && x + k < width; ++k)
          row[x + k] = static_cast<uint8_t>(rnd.Next(3) == 0 ? 255 : 1 + rnd.Next(254));
        x += std::max(3, len);
      }
    }
  }
  return s;
}

// Every mode that draws a coded sheet through the run-aware copies; 19 shows
// the erase flag winning over the key.
constexpr uint16_t RunModes[] = {ModeKeyed,  ModeHalfTone,           dmVisible | dmKeyed | dmOdd,
                                 ModeShadow, dmVisible | dmEraseOdd, dmVisible | dmKeyed | dmEraseEven};

TEST(SpanDrawing, MatchesTheRunWalkForEveryClipFrameAndMode) {
  Random rnd{12345};
  for (int round = 0; round < 60; ++round) {
    const int32_t frames = rnd.Between(1, 4), frameHeight = rnd.Between(1, 9);
    const int32_t width = rnd.Between(1, 170);
    const Surface stored = RandomStoredPicture(rnd, width, frames * frameHeight);
    const std::vector<uint8_t> file = CodedFile(stored, frames);
    TAnimBitmap sheet;
    LoadCodedSheetFromMemory(sheet, file.data(), file.size());
    ASSERT_TRUE(sheet.Loaded) << round;
    ASSERT_NE(sheet.Spans, nullptr) << round;
    // The same sheet without its spans draws through the run-aware copies.
    TAnimBitmap walked = sheet;
    walked.Spans.reset();

    Surface background(rnd.Between(1, 90), rnd.Between(1, 24));
    for (auto& p : background.Pixels) p = static_cast<uint8_t>(100 + rnd.Next(50));
    for (int draw = 0; draw < 60; ++draw) {
      // Left, right, top and bottom cuts, wholly outside, frames 0..n+1.
      const int32_t x = rnd.Between(-width - 2, background.Width + 2);
      const int32_t y = rnd.Between(-frameHeight - 2, background.Height + 2);
      const int32_t n = rnd.Between(0, frames + 1);
      const uint16_t mode = RunModes[rnd.Next(6)];
      sheet.Mode = walked.Mode = mode;
      Surface got = background, expected = background;
      DrawFrame(sheet, n, got, x, y);
      DrawFrame(walked, n, expected, x, y);
      ASSERT_EQ(got.Pixels, expected.Pixels) << "round " << round << " width " << width << " frame " << n
                                             << " at " << x << "," << y << " mode " << mode;
    }
  }
}

// The reference itself, called directly: the keyed copy of frame n at (x, y)
// left-clipped inside runs, and its marks reaching past the row end.
TEST(SpanDrawing, KeyedDrawIsTheRunAwareKeyedCopy) {
  Surface stored(40, 6);
  for (int32_t y = 0; y < 6; ++y)
    for (int32_t x = 0; x < 40; ++x) stored.Row(y)[x] = static_cast<uint8_t>(x % 7 == 3 ? 0 : 10 + x);
  // A run from column 0 over the left cut, and one from 30 past the end.
  for (int32_t y = 0; y < 6; ++y) {
    stored.Row(y)[0] = 255, stored.Row(y)[1] = static_cast<uint8_t>(5 + y), stored.Row(y)[2] = 0;
    stored.Row(y)[30] = 255, stored.Row(y)[31] = 200, stored.Row(y)[32] = 0;
  }
  const std::vector<uint8_t> file = CodedFile(stored, 2);
  TAnimBitmap sheet;
  LoadCodedSheetFromMemory(sheet, file.data(), file.size());
  ASSERT_TRUE(sheet.Loaded);
  ASSERT_NE(sheet.Spans, nullptr);
  for (int32_t x : {-9, -4, -1, 0, 3, 20, 35}) {
    for (int32_t n : {1, 2}) {
      Surface got(50, 8), expected(50, 8);
      DrawFrame(sheet, n, got, x, 1);
      const int32_t sx = x < 0 ? -x : 0;
      const int32_t w = std::min(40 - sx, 50 - std::max(x, 0));
      CopyRunsKeyed(*sheet.Picture, sx, 3 * (n - 1), w, 3, expected, std::max(x, 0), 1);
      EXPECT_EQ(got.Pixels, expected.Pixels) << "x " << x << " frame " << n;
      // Columns 30.. are covered by the long run: never drawn.
      for (int32_t c = std::max(0, x + 30); c < 50; ++c) EXPECT_EQ(got.Row(1)[c], 0) << x << "," << c;
    }
  }
}

TEST(SpanDrawing, TheCacheLivesAndDiesWithTheCodedPicture) {
  Surface strip(8, 4);
  for (auto& p : strip.Pixels) p = 9;
  strip.Row(1)[2] = 0;
  const std::vector<uint8_t> coded = EncodeSheetFile(strip, {2, 8, 2, 0, 0}, true);
  const std::vector<uint8_t> plain = EncodeSheetFile(strip, {2, 8, 2, 0, 0}, false);

  TAnimBitmap sheet;
  LoadCodedSheetFromMemory(sheet, coded.data(), coded.size());
  ASSERT_TRUE(sheet.Loaded);
  ASSERT_NE(sheet.Spans, nullptr);
  EXPECT_EQ(sheet.Spans->Source, sheet.Picture.get());
  ReleaseSheet(sheet);
  EXPECT_EQ(sheet.Spans, nullptr);
  Surface target(10, 10);
  DrawFrame(sheet, 1, target, 0, 0);  // not loaded: nothing
  EXPECT_EQ(target.Pixels, Surface(10, 10).Pixels);

  // A borrowed picture stays, its spans go.
  LoadCodedSheetFromMemory(sheet, coded.data(), coded.size());
  sheet.Borrowed = true;
  ReleaseSheet(sheet);
  EXPECT_NE(sheet.Picture, nullptr);
  EXPECT_EQ(sheet.Spans, nullptr);

  TAnimBitmap background;
  LoadPlainSheetFromMemory(background, plain.data(), plain.size());
  ASSERT_TRUE(background.Loaded);
  EXPECT_EQ(background.Spans, nullptr);

  // A damaged coded file leaves no spans behind.
  TAnimBitmap damaged;
  std::vector<uint8_t> cut = coded;
  cut[cut.size() - 20] = 3;  // three frames claimed over four rows
  LoadCodedSheetFromMemory(damaged, cut.data(), cut.size());
  EXPECT_FALSE(damaged.Loaded);
  EXPECT_EQ(damaged.Spans, nullptr);
}

// Spans that no longer describe the sheet's picture are not trusted: the
// draw follows the picture the sheet holds now.
TEST(SpanDrawing, StaleSpansAreIgnored) {
  Surface strip(6, 2);
  for (auto& p : strip.Pixels) p = 9;
  const std::vector<uint8_t> coded = EncodeSheetFile(strip, {1, 6, 2, 0, 0}, true);
  TAnimBitmap sheet;
  LoadCodedSheetFromMemory(sheet, coded.data(), coded.size());
  ASSERT_NE(sheet.Spans, nullptr);
  auto other = std::make_shared<Surface>(6, 2);
  other->Row(0)[1] = 40;
  sheet.Picture = other;
  Surface target(6, 2);
  DrawFrame(sheet, 1, target, 0, 0);
  EXPECT_EQ(target.Pixels, other->Pixels);
}

}  // namespace
}  // namespace glimdra
