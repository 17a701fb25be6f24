#include "gfx/sheet_codec.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "gfx/palette.h"

namespace glimdra {

namespace {

constexpr size_t FileHeaderSize = 14;
constexpr size_t InfoHeaderSize = 40;

// The writer and every reader of coded files must agree on this byte.
constexpr uint32_t ShuffleStart = 0x5A;

uint16_t ReadU16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }

void PutU32(std::vector<uint8_t>& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}
void PutU16(std::vector<uint8_t>& out, uint16_t v) {
  out.push_back(static_cast<uint8_t>(v));
  out.push_back(static_cast<uint8_t>(v >> 8));
}

// Bytes of one stored row: whole 32-bit words.
uint64_t RowStride(uint64_t width) { return (width + 3) / 4 * 4; }

// Replaces every colour of a row through `table`, stepping over run marks and
// their counts, which are not colours.
void MapColoursOfRows(Surface& picture, const std::array<uint8_t, 256>& table) {
  // The size is held in locals: a byte store may alias the surface's own
  // fields, which would otherwise be fetched again for every pixel.
  const int64_t width = picture.Width, height = picture.Height;
  if (width <= 0 || height <= 0) return;
  uint8_t* row = picture.Pixels.data();
  for (int64_t y = 0; y < height; ++y, row += width) {
    int64_t c = 0;
    while (c < width) {
      const uint8_t v = row[c];
      if (v == pal::RunMark) {
        if (c + 2 >= width) break;  // the count itself would lie past the row
        c += static_cast<int64_t>(ReadU16(row + c + 1)) + 1;
        continue;
      }
      row[c] = table[v];
      ++c;
    }
  }
}

}  // namespace

std::vector<uint8_t> WriteBmp8(const Surface& picture) {
  if (picture.Width <= 0 || picture.Height <= 0) return {};
  const uint64_t stride = RowStride(static_cast<uint64_t>(picture.Width));
  const uint64_t imageSize = stride * static_cast<uint64_t>(picture.Height);
  const uint64_t pixelOffset = FileHeaderSize + InfoHeaderSize + 256 * 4;
  if (pixelOffset + imageSize > UINT32_MAX) return {};
  std::vector<uint8_t> out;
  out.reserve(pixelOffset + imageSize);
  out.push_back('B');
  out.push_back('M');
  PutU32(out, static_cast<uint32_t>(pixelOffset + imageSize));
  PutU32(out, 0);
  PutU32(out, static_cast<uint32_t>(pixelOffset));
  PutU32(out, InfoHeaderSize);
  PutU32(out, static_cast<uint32_t>(picture.Width));
  PutU32(out, static_cast<uint32_t>(picture.Height));  // positive: bottom-up rows
  PutU16(out, 1);
  PutU16(out, 8);
  PutU32(out, 0);
  PutU32(out, static_cast<uint32_t>(imageSize));
  PutU32(out, 2835);  // 72 dots per inch
  PutU32(out, 2835);
  PutU32(out, 256);
  PutU32(out, 256);
  for (const Rgb& c : GamePalette) {
    out.push_back(c.B);
    out.push_back(c.G);
    out.push_back(c.R);
    out.push_back(0);
  }
  for (int32_t y = picture.Height - 1; y >= 0; --y) {
    const uint8_t* row = picture.Row(y);
    out.insert(out.end(), row, row + picture.Width);
    out.insert(out.end(), stride - static_cast<uint64_t>(picture.Width), 0);
  }
  return out;
}

std::array<uint8_t, 256> BuildShufflePermutation() {
  std::array<uint8_t, 256> p{};
  for (int s = 0; s < 256; ++s) p[s] = static_cast<uint8_t>(s);
  uint32_t h = ShuffleStart;
  for (uint32_t i = 0; i <= 254; ++i) {
    for (uint32_t s = 1; s <= 254; ++s) {
      const uint32_t k = h % 254 + 1;
      const uint8_t m = p[k];
      p[k] = p[s];
      p[s] = m;
      h = (h + m + s + i + 1) % 256;
    }
  }
  return p;
}

std::array<uint8_t, 256> InverseOf(const std::array<uint8_t, 256>& permutation) {
  std::array<uint8_t, 256> q{};
  for (int s = 0; s < 256; ++s) q[permutation[s]] = static_cast<uint8_t>(s);
  return q;
}

void MarkTransparentRuns(Surface& picture) {
  constexpr int64_t MaxCount = 65535;
  for (int32_t y = 0; y < picture.Height; ++y) {
    uint8_t* row = picture.Row(y);
    int64_t c = 0;
    while (c < picture.Width) {
      if (row[c] != 0) {
        ++c;
        continue;
      }
      int64_t end = c;
      while (end < picture.Width && row[end] == 0) ++end;
      // A mark of count n covers n + 1 columns; very long runs take several.
      while (end - c >= 3) {
        const int64_t n = std::min(end - c - 1, MaxCount);
        row[c] = pal::RunMark;
        row[c + 1] = static_cast<uint8_t>(n & 0xFF);
        row[c + 2] = static_cast<uint8_t>(n >> 8);
        c += n + 1;
      }
      c = end;
    }
  }
}

std::vector<uint8_t> EncodeSheetFile(const Surface& strip, const SheetTrailer& trailer, bool coded) {
  Surface stored = strip;
  if (coded) {
    // 255 cannot be told from a run mark once written.
    for (uint8_t v : stored.Pixels)
      if (v == pal::RunMark) return {};
    MarkTransparentRuns(stored);
    MapColoursOfRows(stored, BuildShufflePermutation());
  }
  std::vector<uint8_t> out = WriteBmp8(stored);
  if (out.empty()) return {};
  for (int32_t v :
       {trailer.Frames, trailer.FrameWidth, trailer.FrameHeight, trailer.OffsetX, trailer.OffsetY})
    PutU32(out, static_cast<uint32_t>(v));
  return out;
}

bool WriteSheetFile(const std::string& path, const Surface& strip, const SheetTrailer& trailer, bool coded) {
  const std::vector<uint8_t> bytes = EncodeSheetFile(strip, trailer, coded);
  if (bytes.empty()) return false;
  std::error_code error;
  const std::filesystem::path parent = std::filesystem::path(path).parent_path();
  if (!parent.empty()) std::filesystem::create_directories(parent, error);
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) return false;
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  return std::fclose(file) == 0 && written;
}

// Shared with the loader, which undoes the shuffle the same way the writer
// applies it.
void UndoColourShuffle(Surface& picture) {
  // Built once: the permutation takes 255 passes to make.
  static const std::array<uint8_t, 256> inverse = InverseOf(BuildShufflePermutation());
  MapColoursOfRows(picture, inverse);
}

}  // namespace glimdra
