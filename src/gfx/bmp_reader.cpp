// Reading 8-bit Windows BMP files in every form the original platform's
// reader takes: the 40-byte (or longer) info header and the 12-byte core
// header of the oldest files, rows stored bottom-up or top-down, and RLE8
// compression. Every read and write is checked against its buffer, whatever
// the file says.
#include <algorithm>
#include <limits>

#include "gfx/sheet_codec.h"

namespace glimdra {

namespace {

constexpr size_t FileHeaderSize = 14;
constexpr size_t CoreHeaderSize = 12;
constexpr size_t InfoHeaderSize = 40;
constexpr uint32_t CompressionNone = 0;
constexpr uint32_t CompressionRle8 = 1;
// A compressed picture can declare any size in a few bytes: bound what it
// may make us allocate (a 8192 x 8192 sheet is far beyond any the game has).
constexpr uint64_t MaxRlePixels = uint64_t{1} << 26;

uint32_t ReadU32(const uint8_t* p) {
  return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16 |
         static_cast<uint32_t>(p[3]) << 24;
}
uint16_t ReadU16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }
int32_t ReadI32(const uint8_t* p) { return static_cast<int32_t>(ReadU32(p)); }

// What the headers say, in one shape for both header kinds.
struct BmpLayout {
  int64_t Width = 0;
  int64_t Height = 0;  // negative: rows stored top-down
  uint16_t Planes = 0;
  uint16_t BitCount = 0;
  uint32_t Compression = CompressionNone;
  uint32_t ImageSize = 0;  // bytes of pixel data, 0 when not given
  uint64_t PixelOffset = 0;
  uint64_t HeadersSize = 0;
};

bool ReadLayout(const uint8_t* data, size_t size, BmpLayout& layout) {
  if (data == nullptr || size < FileHeaderSize + 4) return false;
  if (data[0] != 'B' || data[1] != 'M') return false;
  layout.PixelOffset = ReadU32(data + 10);
  const uint64_t headerSize = ReadU32(data + 14);
  layout.HeadersSize = FileHeaderSize + headerSize;
  if (layout.HeadersSize > size) return false;
  const uint8_t* h = data + FileHeaderSize;
  if (headerSize == CoreHeaderSize) {
    // The oldest form: unsigned 16-bit sizes, always bottom-up, never
    // compressed; its palette holds three bytes a colour, which no reader
    // here looks at.
    layout.Width = ReadU16(h + 4);
    layout.Height = ReadU16(h + 6);
    layout.Planes = ReadU16(h + 8);
    layout.BitCount = ReadU16(h + 10);
    return true;
  }
  if (headerSize < InfoHeaderSize) return false;
  layout.Width = ReadI32(h + 4);
  layout.Height = ReadI32(h + 8);
  layout.Planes = ReadU16(h + 12);
  layout.BitCount = ReadU16(h + 14);
  layout.Compression = ReadU32(h + 16);
  layout.ImageSize = ReadU32(h + 20);
  return true;
}

// Maps the n-th stored row to its row in the picture.
int32_t PictureRow(uint64_t storedRow, uint64_t rows, bool topDown) {
  return static_cast<int32_t>(topDown ? storedRow : rows - 1 - storedRow);
}

// Rows of whole 32-bit words; the caller has checked they are all there (the
// last row needs only its pixels, not its padding).
void ReadUncompressed(const uint8_t* pixels, uint64_t width, uint64_t rows, bool topDown, Surface& result) {
  const uint64_t stride = (width + 3) / 4 * 4;
  for (uint64_t r = 0; r < rows; ++r) {
    const uint8_t* from = pixels + stride * r;
    std::copy(from, from + width, result.Row(PictureRow(r, rows, topDown)));
  }
}

// RLE8: pairs of a count and a colour, or a 0 and an escape: 0 ends the row,
// 1 ends the picture, 2 moves right and up by the next two bytes, 3 to 255
// copy that many bytes as they are (padded to an even count). Pixels never
// written stay 0. Runs past a row's end are cut there, moves past the last
// row end the picture; a stream that breaks off inside a pair, an escape or
// its bytes is damaged.
bool ReadRle8(const uint8_t* stream, uint64_t length, uint64_t width, uint64_t rows, bool topDown,
              Surface& result) {
  uint64_t at = 0, x = 0, row = 0;
  // Pixels go to (x, row); row < rows holds wherever they are put, and only
  // the part of a run or copy left of the row's end is written.
  const auto here = [&] { return result.Row(PictureRow(row, rows, topDown)) + x; };
  while (row < rows) {
    if (length - at < 2) return at == length;  // a stream without its end mark ends here
    const uint8_t count = stream[at];
    const uint8_t code = stream[at + 1];
    at += 2;
    if (count > 0) {
      if (x < width) std::fill_n(here(), std::min<uint64_t>(count, width - x), code);
      x += count;
    } else if (code == 0) {
      x = 0;
      ++row;
    } else if (code == 1) {
      return true;
    } else if (code == 2) {
      if (length - at < 2) return false;
      x += stream[at];
      row += stream[at + 1];
      at += 2;
    } else {
      const uint64_t padded = code + (code & 1u);
      if (length - at < code) return false;
      if (x < width) std::copy_n(stream + at, std::min<uint64_t>(code, width - x), here());
      x += code;
      at += std::min(padded, length - at);
    }
  }
  return true;
}

// A picture the headers describe and this reader takes: its size, where its
// pixel data lies and how it is stored.
struct PixelLayout {
  uint64_t Width = 0;
  uint64_t Rows = 0;
  bool TopDown = false;
  bool Rle8 = false;
  const uint8_t* Pixels = nullptr;
  uint64_t Available = 0;  // bytes of pixel data the picture may read
};

bool ReadPixelLayout(const uint8_t* data, size_t size, PixelLayout& pixels) {
  BmpLayout layout;
  if (!ReadLayout(data, size, layout)) return false;
  if (layout.Planes != 1 || layout.BitCount != 8) return false;
  if (layout.Compression != CompressionNone && layout.Compression != CompressionRle8) return false;
  if (layout.Width <= 0 || layout.Height == 0) return false;
  pixels.TopDown = layout.Height < 0;
  pixels.Rows = static_cast<uint64_t>(pixels.TopDown ? -layout.Height : layout.Height);
  pixels.Width = static_cast<uint64_t>(layout.Width);
  if (pixels.Rows > static_cast<uint64_t>(std::numeric_limits<int32_t>::max())) return false;
  if (layout.PixelOffset < layout.HeadersSize || layout.PixelOffset > size) return false;
  pixels.Pixels = data + layout.PixelOffset;
  pixels.Available = size - layout.PixelOffset;
  pixels.Rle8 = layout.Compression == CompressionRle8;
  if (pixels.Rle8) {
    if (pixels.Width * pixels.Rows > MaxRlePixels) return false;
    if (layout.ImageSize != 0) pixels.Available = std::min<uint64_t>(pixels.Available, layout.ImageSize);
    return true;
  }
  // Uncompressed rows must all be in the file, which also bounds the size
  // before anything is allocated.
  return (pixels.Width + 3) / 4 * 4 * (pixels.Rows - 1) + pixels.Width <= pixels.Available;
}

}  // namespace

bool ReadBmp8Size(const uint8_t* data, size_t size, int32_t& width, int32_t& height) {
  PixelLayout pixels;
  if (!ReadPixelLayout(data, size, pixels)) return false;
  width = static_cast<int32_t>(pixels.Width);
  height = static_cast<int32_t>(pixels.Rows);
  return true;
}

bool ReadBmp8(const uint8_t* data, size_t size, Surface& picture) {
  PixelLayout pixels;
  if (!ReadPixelLayout(data, size, pixels)) return false;
  Surface result(static_cast<int32_t>(pixels.Width), static_cast<int32_t>(pixels.Rows));
  if (pixels.Rle8) {
    if (!ReadRle8(pixels.Pixels, pixels.Available, pixels.Width, pixels.Rows, pixels.TopDown, result))
      return false;
  } else {
    ReadUncompressed(pixels.Pixels, pixels.Width, pixels.Rows, pixels.TopDown, result);
  }
  picture = std::move(result);
  return true;
}

}  // namespace glimdra
