// The fronts of sheet files as image editors save them: the core header of
// the oldest files, top-down rows, RLE8 compression; and damaged compressed
// data, which must never lead a read or a write outside its buffer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gfx/anim_bitmap.h"
#include "gfx/sheet_codec.h"

namespace glimdra {
namespace {

using Bytes = std::vector<uint8_t>;

void Put16(Bytes& out, uint32_t v) {
  out.push_back(static_cast<uint8_t>(v));
  out.push_back(static_cast<uint8_t>(v >> 8));
}
void Put32(Bytes& out, uint32_t v) {
  Put16(out, v);
  Put16(out, v >> 16);
}

enum class Header { Core, Info, V5 };
enum class Compression : uint32_t { None = 0, Rle8 = 1 };

// A whole BMP file: file header, the chosen header, a palette of 256 colours
// (three bytes each after a core header, four otherwise), then `pixels`.
Bytes Bmp(Header header, int32_t width, int32_t height, Compression compression, const Bytes& pixels,
          uint32_t imageSize = 0) {
  const uint32_t headerSize = header == Header::Core ? 12 : header == Header::Info ? 40 : 124;
  const uint32_t paletteSize = 256 * (header == Header::Core ? 3 : 4);
  const uint32_t pixelOffset = 14 + headerSize + paletteSize;
  Bytes out = {'B', 'M'};
  Put32(out, pixelOffset + static_cast<uint32_t>(pixels.size()));
  Put32(out, 0);
  Put32(out, pixelOffset);
  Put32(out, headerSize);
  if (header == Header::Core) {
    Put16(out, static_cast<uint32_t>(width));
    Put16(out, static_cast<uint32_t>(height));
    Put16(out, 1);
    Put16(out, 8);
  } else {
    Put32(out, static_cast<uint32_t>(width));
    Put32(out, static_cast<uint32_t>(height));
    Put16(out, 1);
    Put16(out, 8);
    Put32(out, static_cast<uint32_t>(compression));
    Put32(out, imageSize);
    out.resize(14 + headerSize, 0);  // resolution, colour counts, masks, ...
  }
  for (uint32_t i = 0; i < paletteSize; ++i) out.push_back(static_cast<uint8_t>(i * 7));
  out.insert(out.end(), pixels.begin(), pixels.end());
  return out;
}

using Rows = std::vector<Bytes>;

Rows Stored(const Rows& rows, bool topDown) { return topDown ? rows : Rows(rows.rbegin(), rows.rend()); }

// Uncompressed rows padded to 32-bit words, in stored order.
Bytes Uncompressed(const Rows& rows, bool topDown) {
  Bytes out;
  for (const Bytes& row : Stored(rows, topDown)) {
    out.insert(out.end(), row.begin(), row.end());
    out.resize((out.size() + 3) / 4 * 4, 0);
  }
  return out;
}

// RLE8 as editors write it: runs of equal bytes, and stretches of differing
// bytes as literal copies (padded to an even count), each row ended, the
// picture ended.
Bytes Rle8(const Rows& rows, bool topDown) {
  Bytes out;
  for (const Bytes& row : Stored(rows, topDown)) {
    size_t x = 0;
    while (x < row.size()) {
      size_t run = 1;
      while (x + run < row.size() && run < 255 && row[x + run] == row[x]) ++run;
      size_t literal = 0;
      while (run == 1 && x + literal < row.size() && literal < 255 &&
             (x + literal + 1 >= row.size() || row[x + literal + 1] != row[x + literal]))
        ++literal;
      if (literal >= 3) {
        out.push_back(0);
        out.push_back(static_cast<uint8_t>(literal));
        out.insert(out.end(), row.begin() + static_cast<long>(x),
                   row.begin() + static_cast<long>(x + literal));
        if (literal % 2) out.push_back(0);
        x += literal;
      } else {
        out.push_back(static_cast<uint8_t>(run));
        out.push_back(row[x]);
        x += run;
      }
    }
    out.push_back(0);
    out.push_back(0);
  }
  out.push_back(0);
  out.push_back(1);
  return out;
}

// 13 columns (three bytes of padding), long runs, stretches of differing
// values, 0 and 255.
Rows Sample() {
  Rows rows;
  for (int32_t y = 0; y < 5; ++y) {
    Bytes row(13);
    for (int32_t x = 0; x < 13; ++x)
      row[x] = static_cast<uint8_t>(x < 4 ? 0 : x < 8 ? 200 + y : x * 17 + y * 51);
    rows.push_back(row);
  }
  rows[2][12] = 255;
  return rows;
}

Bytes PixelsOf(const Rows& rows) {
  Bytes all;
  for (const Bytes& row : rows) all.insert(all.end(), row.begin(), row.end());
  return all;
}

TEST(BmpFronts, EveryFrontOfTheSamePictureReadsTheSame) {
  const Rows rows = Sample();
  const int32_t w = 13, h = 5;
  const struct {
    const char* what;
    Bytes file;
  } fronts[] = {
      {"info header, bottom-up", Bmp(Header::Info, w, h, Compression::None, Uncompressed(rows, false))},
      {"info header, top-down", Bmp(Header::Info, w, -h, Compression::None, Uncompressed(rows, true))},
      {"core header", Bmp(Header::Core, w, h, Compression::None, Uncompressed(rows, false))},
      {"version 5 header", Bmp(Header::V5, w, h, Compression::None, Uncompressed(rows, false))},
      {"RLE8, bottom-up", Bmp(Header::Info, w, h, Compression::Rle8, Rle8(rows, false))},
      {"RLE8 with its size given", Bmp(Header::Info, w, h, Compression::Rle8, Rle8(rows, false),
                                       static_cast<uint32_t>(Rle8(rows, false).size()))},
      {"RLE8, version 5 header", Bmp(Header::V5, w, h, Compression::Rle8, Rle8(rows, false))},
      {"RLE8, top-down", Bmp(Header::Info, w, -h, Compression::Rle8, Rle8(rows, true))},
  };
  for (const auto& front : fronts) {
    Surface picture;
    ASSERT_TRUE(ReadBmp8(front.file.data(), front.file.size(), picture)) << front.what;
    EXPECT_EQ(picture.Width, w) << front.what;
    EXPECT_EQ(picture.Height, h) << front.what;
    EXPECT_EQ(picture.Pixels, PixelsOf(rows)) << front.what;
  }
}

// Every kind of RLE8 step once, written out by hand: runs, a literal copy of
// odd length with its pad byte, a move, row ends, the picture's end.
TEST(BmpFronts, Rle8StepsByHand) {
  const Bytes stream = {
      0, 3, 7, 8, 9, 0, 3, 9, 0, 0,  // bottom row: copy 7 8 9 (padded), run of three 9s, row end
      0, 2, 2, 0, 2, 5, 0, 0,        // middle row: move 2 right, run of two 5s, row end
      3, 1, 1, 2, 0, 3, 3, 4, 5, 0,  // top row: 1 1 1, 2, copy 3 4 5 (padded)
      0, 1,                          // picture end
  };
  const Bytes file = Bmp(Header::Info, 8, 3, Compression::Rle8, stream);
  Surface picture;
  ASSERT_TRUE(ReadBmp8(file.data(), file.size(), picture));
  const Bytes expected = {
      1, 1, 1, 2, 3, 4, 5, 0,  //
      0, 0, 5, 5, 0, 0, 0, 0,  // skipped pixels stay 0
      7, 8, 9, 9, 9, 9, 0, 0,  //
  };
  EXPECT_EQ(picture.Pixels, expected);
}

// A 4 x 2 picture and compressed data that says more, or less, than fits.
TEST(BmpFronts, DamagedRle8StaysInsideItsBuffers) {
  const struct {
    const char* what;
    Bytes stream;
    bool accepted;
    Bytes pixels;  // top row first, when accepted
  } cases[] = {
      {"a run longer than the row is cut at its end",
       {200, 6, 0, 0, 1, 1, 0, 1},
       true,
       {1, 0, 0, 0, 6, 6, 6, 6}},
      {"a copy longer than the row is cut at its end",
       {0, 7, 1, 2, 3, 4, 5, 6, 7, 0, 0, 1},
       true,
       {0, 0, 0, 0, 1, 2, 3, 4}},
      {"a move past the right edge drops the pixels there",
       {0, 2, 9, 0, 2, 3, 0, 0, 1, 8},
       true,
       {8, 0, 0, 0, 0, 0, 0, 0}},
      {"a move past the last row ends the picture", {1, 5, 0, 2, 0, 9, 1, 6}, true, {0, 0, 0, 0, 5, 0, 0, 0}},
      {"more row ends than rows", {1, 1, 0, 0, 1, 2, 0, 0, 1, 3, 0, 0, 1, 4}, true, {2, 0, 0, 0, 1, 0, 0, 0}},
      {"no end mark, ending between two steps", {4, 3}, true, {0, 0, 0, 0, 3, 3, 3, 3}},
      {"empty data", {}, true, {0, 0, 0, 0, 0, 0, 0, 0}},
      {"breaks off inside a pair", {4, 3, 2}, false, {}},
      {"breaks off inside a copy", {0, 5, 1, 2}, false, {}},
      {"breaks off inside a move", {0, 2, 1}, false, {}},
      {"breaks off after an escape", {4, 3, 0}, false, {}},
  };
  for (const auto& c : cases) {
    // Exactly as long as the data, so a read past it leaves the buffer.
    const Bytes file = Bmp(Header::Info, 4, 2, Compression::Rle8, c.stream);
    Surface picture;
    EXPECT_EQ(ReadBmp8(file.data(), file.size(), picture), c.accepted) << c.what;
    if (c.accepted) {
      EXPECT_EQ(picture.Pixels, c.pixels) << c.what;
    } else {
      EXPECT_TRUE(picture.Empty()) << c.what;
    }
  }
}

// The data's own size, when the header gives one, ends it: the sheet's
// trailer behind it is never read as pixels.
TEST(BmpFronts, Rle8StopsAtTheSizeItsHeaderGives) {
  const Bytes stream = {4, 3, 4, 7, 0, 1};
  Surface picture;
  Bytes file = Bmp(Header::Info, 4, 2, Compression::Rle8, stream, 2);
  ASSERT_TRUE(ReadBmp8(file.data(), file.size(), picture));
  EXPECT_EQ(picture.Pixels, Bytes({0, 0, 0, 0, 3, 3, 3, 3}));
  file = Bmp(Header::Info, 4, 2, Compression::Rle8, stream, 3);
  EXPECT_FALSE(ReadBmp8(file.data(), file.size(), picture)) << "cut inside a pair";
}

TEST(BmpFronts, RefusesWhatTheseHeadersCannotHold) {
  const Bytes tiny = {2, 1, 0, 1};
  const struct {
    const char* what;
    Bytes file;
  } cases[] = {
      {"a compressed picture of more than 64 million pixels",
       Bmp(Header::Info, 65536, 1025, Compression::Rle8, {0, 1})},
      {"RLE4", Bmp(Header::Info, 4, 1, static_cast<Compression>(2), tiny)},
      {"bit fields", Bmp(Header::Info, 4, 1, static_cast<Compression>(3), Bytes(4, 1))},
      {"core header of zero width", Bmp(Header::Core, 0, 1, Compression::None, Bytes(4, 1))},
      {"core header, a row short", Bmp(Header::Core, 4, 3, Compression::None, Bytes(11, 1))},
  };
  for (const auto& c : cases) {
    Surface picture;
    EXPECT_FALSE(ReadBmp8(c.file.data(), c.file.size(), picture)) << c.what;
    EXPECT_TRUE(picture.Empty()) << c.what;
  }
  Bytes coreWith4Bits = Bmp(Header::Core, 4, 1, Compression::None, Bytes(4, 1));
  coreWith4Bits[14 + 10] = 4;
  Surface picture;
  EXPECT_FALSE(ReadBmp8(coreWith4Bits.data(), coreWith4Bits.size(), picture)) << "core header, 4 bits";
}

// A modder's sheet saved compressed by an image editor loads as a sheet, its
// trailer found behind the compressed data.
TEST(BmpFronts, SheetWithACompressedFrontLoads) {
  Rows rows;
  for (int32_t y = 0; y < 6; ++y)
    rows.push_back(Bytes({0, 0, 0, static_cast<uint8_t>(y + 1), 0, 0, 0, 0, 9}));
  Bytes file = Bmp(Header::Info, 9, 6, Compression::Rle8, Rle8(rows, false));
  for (int32_t v : {2, 9, 3, 4, -5}) Put32(file, static_cast<uint32_t>(v));
  TAnimBitmap sheet;
  LoadPlainSheetFromMemory(sheet, file.data(), file.size());
  ASSERT_TRUE(sheet.Loaded);
  EXPECT_EQ(sheet.Frames, 2);
  EXPECT_EQ(sheet.FrameHeight, 3);
  EXPECT_EQ(sheet.OffsetY, -5);
  EXPECT_EQ(sheet.Picture->Pixels, PixelsOf(rows));
  ReleaseSheet(sheet);
}

}  // namespace
}  // namespace glimdra
