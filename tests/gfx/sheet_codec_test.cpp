// The sheet file format from both sides: the BMP codec, the colour shuffle,
// the run marks, and whole sheets written and read back.
#include "gfx/sheet_codec.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>

#include "gfx/anim_bitmap.h"
#include "gfx/palette.h"

namespace glimdra {
namespace {

Surface Picture(int32_t width, const std::vector<std::vector<uint8_t>>& rows) {
  Surface s(width, static_cast<int32_t>(rows.size()));
  for (size_t y = 0; y < rows.size(); ++y)
    std::copy(rows[y].begin(), rows[y].end(), s.Row(static_cast<int32_t>(y)));
  return s;
}

// Every value 0..254 somewhere, runs of zeros of many lengths, odd width.
Surface Varied(int32_t width, int32_t height) {
  Surface s(width, height);
  uint32_t state = 12345;
  for (auto& p : s.Pixels) {
    state = state * 1103515245u + 12345u;
    const uint32_t r = (state >> 16) % 400;
    p = r < 150 ? 0 : static_cast<uint8_t>(1 + r % 254);
  }
  return s;
}

uint32_t U32At(const std::vector<uint8_t>& b, size_t at) {
  return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<uint32_t>(b[at + 3]) << 24;
}

TEST(Bmp8, WriterAndReaderAgreeOnPaddedRows) {
  const Surface original = Varied(5, 3);  // 5 columns: 3 bytes of padding per row
  const std::vector<uint8_t> bmp = WriteBmp8(original);
  ASSERT_EQ(bmp.size(), 14u + 40u + 1024u + 8u * 3u);
  EXPECT_EQ(U32At(bmp, 22), 3u);  // positive height: bottom-up
  // The palette carried is the game's: entry 255 is ff8000, stored as B G R 0.
  EXPECT_EQ(bmp[54 + 255 * 4 + 0], 0x00);
  EXPECT_EQ(bmp[54 + 255 * 4 + 1], 0x80);
  EXPECT_EQ(bmp[54 + 255 * 4 + 2], 0xff);
  // Bottom row first.
  EXPECT_EQ(bmp[1078], original.Row(2)[0]);
  Surface back;
  ASSERT_TRUE(ReadBmp8(bmp.data(), bmp.size(), back));
  EXPECT_EQ(back.Width, 5);
  EXPECT_EQ(back.Height, 3);
  EXPECT_EQ(back.Pixels, original.Pixels);
}

TEST(Bmp8, ReadsTopDownRows) {
  const Surface original = Picture(2, {{1, 2}, {3, 4}, {5, 6}});
  std::vector<uint8_t> bmp = WriteBmp8(original);
  // Turn it into a top-down file: negative height, rows in display order.
  const int32_t minusThree = -3;
  std::memcpy(&bmp[22], &minusThree, 4);
  for (int r = 0; r < 3; ++r) {
    bmp[1078 + 4 * r] = original.Row(r)[0];
    bmp[1078 + 4 * r + 1] = original.Row(r)[1];
  }
  Surface back;
  ASSERT_TRUE(ReadBmp8(bmp.data(), bmp.size(), back));
  EXPECT_EQ(back.Pixels, original.Pixels);
}

TEST(Bmp8, RefusesWhatIsNotAn8BitPicture) {
  const std::vector<uint8_t> good = WriteBmp8(Varied(7, 4));
  struct Case {
    const char* what;
    size_t at;
    std::vector<uint8_t> bytes;
    size_t keep;  // bytes kept from the front, 0 for all
  };
  const std::vector<Case> cases = {
      {"signature", 0, {'X', 'M'}, 0},
      {"4 bits per pixel", 28, {4, 0}, 0},
      {"RLE4 compression", 30, {2, 0, 0, 0}, 0},
      {"RLE8 with 4 bits per pixel", 28, {4, 0, 1, 0, 0, 0}, 0},
      {"two planes", 26, {2, 0}, 0},
      {"zero width", 18, {0, 0, 0, 0}, 0},
      {"negative width", 18, {0xff, 0xff, 0xff, 0xff}, 0},
      {"zero height", 22, {0, 0, 0, 0}, 0},
      {"most negative height", 22, {0, 0, 0, 0x80}, 0},
      {"huge width", 18, {0xff, 0xff, 0xff, 0x7f}, 0},
      {"pixels beyond the end", 10, {0xf0, 0xff, 0, 0}, 0},
      {"a header of 16 bytes", 14, {16, 0, 0, 0}, 0},
      {"info header beyond the end", 14, {0xff, 0xff, 0xff, 0x0f}, 0},
      {"truncated pixels", 0, {}, good.size() - 2},  // the last row lacks one pixel
      {"truncated header", 0, {}, 30},
      {"empty", 0, {}, 1},
  };
  for (const Case& c : cases) {
    std::vector<uint8_t> bad = good;
    std::copy(c.bytes.begin(), c.bytes.end(), bad.begin() + static_cast<long>(c.at));
    if (c.keep) bad.resize(c.keep);
    Surface out;
    EXPECT_FALSE(ReadBmp8(bad.data(), bad.size(), out)) << c.what;
    EXPECT_TRUE(out.Empty()) << c.what;
  }
}

TEST(Shuffle, IsAFixedPermutationOfOneTo254) {
  const auto p = BuildShufflePermutation();
  EXPECT_EQ(p, BuildShufflePermutation());
  EXPECT_EQ(p[0], 0);
  EXPECT_EQ(p[255], 255);
  std::set<int> values(p.begin() + 1, p.begin() + 255);
  EXPECT_EQ(values.size(), 254u);
  EXPECT_EQ(*values.begin(), 1);
  EXPECT_EQ(*values.rbegin(), 254);
  int unmoved = 0;
  for (int d = 1; d <= 254; ++d) unmoved += p[d] == d;
  EXPECT_LT(unmoved, 10) << "the shuffle hardly shuffles";
  const auto q = InverseOf(p);
  for (int d = 0; d < 256; ++d) {
    EXPECT_EQ(q[p[d]], d);
    EXPECT_EQ(p[q[d]], d);
  }
}

TEST(RunMarks, MarkRunsOfThreeOrMoreWithTheirCount) {
  Surface s = Picture(12, {
                              {5, 0, 0, 0, 7, 0, 0, 8, 0, 0, 0, 0},  // runs of 3, 2 and 4 (at the end)
                              {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},  // whole row
                              {0, 9, 0, 0, 9, 9, 9, 9, 9, 9, 0, 0},  // nothing long enough
                          });
  MarkTransparentRuns(s);
  const std::vector<uint8_t> expected = {
      5,   255, 2, 0, 7, 0, 0, 8, 255, 3, 0, 0,  //
      255, 11,  0, 0, 0, 0, 0, 0, 0,   0, 0, 0,  //
      0,   9,   0, 0, 9, 9, 9, 9, 9,   9, 0, 0,
  };
  EXPECT_EQ(s.Pixels, expected);
}

TEST(SheetFile, CodedFileStoresShuffledColoursAndMarks) {
  // One row: a colour, a run of four, two colours, a lone zero.
  const Surface strip = Picture(8, {{10, 0, 0, 0, 0, 20, 254, 0}});
  const std::vector<uint8_t> file = EncodeSheetFile(strip, {1, 8, 1, -3, 4}, true);
  ASSERT_EQ(file.size(), 1078u + 8u + 20u);
  const auto p = BuildShufflePermutation();
  const std::vector<uint8_t> stored(file.begin() + 1078, file.begin() + 1086);
  EXPECT_EQ(stored, (std::vector<uint8_t>{p[10], 255, 3, 0, 0, p[20], p[254], 0}));
  // The trailer, little-endian, from the end of the file.
  EXPECT_EQ(U32At(file, file.size() - 20), 1u);
  EXPECT_EQ(U32At(file, file.size() - 16), 8u);
  EXPECT_EQ(U32At(file, file.size() - 12), 1u);
  EXPECT_EQ(static_cast<int32_t>(U32At(file, file.size() - 8)), -3);
  EXPECT_EQ(U32At(file, file.size() - 4), 4u);
}

TEST(SheetFile, CodedStripCannotHoldTheRunMark) {
  EXPECT_TRUE(EncodeSheetFile(Picture(3, {{1, 255, 2}}), {1, 3, 1, 0, 0}, true).empty());
  EXPECT_FALSE(EncodeSheetFile(Picture(3, {{1, 255, 2}}), {1, 3, 1, 0, 0}, false).empty());
}

TEST(SheetFile, CodedSheetReadsBackAsTheSamePixels) {
  const Surface strip = Varied(37, 3 * 11);
  const std::vector<uint8_t> file = EncodeSheetFile(strip, {3, 37, 11, 5, -6}, true);
  TAnimBitmap sheet;
  LoadCodedSheetFromMemory(sheet, file.data(), file.size());
  ASSERT_TRUE(sheet.Loaded);
  EXPECT_TRUE(sheet.RunSkip);
  EXPECT_EQ(sheet.Mode, ModeKeyed);
  EXPECT_EQ(sheet.Frames, 3);
  EXPECT_EQ(sheet.FrameWidth, 37);
  EXPECT_EQ(sheet.FrameHeight, 11);
  EXPECT_EQ(sheet.OffsetX, 5);
  EXPECT_EQ(sheet.OffsetY, -6);
  // In memory: true palette indices, with the run marks still in place.
  Surface marked = strip;
  MarkTransparentRuns(marked);
  EXPECT_EQ(sheet.Picture->Pixels, marked.Pixels);
  // Drawn keyed over an empty surface, every frame shows the original pixels.
  for (int32_t n = 1; n <= 3; ++n) {
    Surface target(37, 11);
    DrawFrame(sheet, n, target, 0, 0);
    const std::vector<uint8_t> frame(strip.Row((n - 1) * 11), strip.Row(n * 11 - 1) + 37);
    EXPECT_EQ(target.Pixels, frame) << "frame " << n;
  }
}

TEST(SheetFile, PlainSheetReadsBackUnchanged) {
  Surface strip = Varied(16, 20);
  strip.Pixels[3] = 255;  // a plain sheet may use every colour
  const std::vector<uint8_t> file = EncodeSheetFile(strip, {2, 16, 10, 0, 0}, false);
  TAnimBitmap sheet;
  LoadPlainSheetFromMemory(sheet, file.data(), file.size());
  ASSERT_TRUE(sheet.Loaded);
  EXPECT_FALSE(sheet.RunSkip);
  EXPECT_EQ(sheet.Mode, ModePlain);
  EXPECT_EQ(sheet.Picture->Pixels, strip.Pixels);
}

}  // namespace
}  // namespace glimdra
