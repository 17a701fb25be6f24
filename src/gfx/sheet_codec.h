// The sheet file format from the writing side, used by the artwork generator
// and by tests, and the pieces the reader shares with it: the 8-bit BMP
// codec, the run-skip marks and the colour shuffle.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "gfx/surface.h"

namespace glimdra {

struct SheetTrailer {
  int32_t Frames = 0;
  int32_t FrameWidth = 0;
  int32_t FrameHeight = 0;
  int32_t OffsetX = 0;
  int32_t OffsetY = 0;
};

// Reads an 8-bit Windows BMP: an info header (40 bytes or longer) or the
// 12-byte core header, rows bottom-up or top-down, uncompressed (padded rows)
// or RLE8; the palette is skipped. False for anything else and for damaged
// compressed data, never reading or writing outside a buffer.
bool ReadBmp8(const uint8_t* data, size_t size, Surface& picture);

// The width and height of the picture ReadBmp8 would read, from the headers
// alone: lets a caller refuse a picture of the wrong size before it is
// allocated and decoded. False where ReadBmp8 refuses the headers (it may
// still refuse damaged compressed data).
bool ReadBmp8Size(const uint8_t* data, size_t size, int32_t& width, int32_t& height);

// Writes an 8-bit bottom-up BMP carrying the game palette.
std::vector<uint8_t> WriteBmp8(const Surface& picture);

// The colour shuffle: P[d] is the stored value of palette index d (1..254);
// P[0] = 0 and P[255] = 255. One builder, one fixed starting value.
std::array<uint8_t, 256> BuildShufflePermutation();
std::array<uint8_t, 256> InverseOf(const std::array<uint8_t, 256>& permutation);

// Marks every transparent run of 3 or more pixels of every row with 255 and
// its count, as the run-aware copies expect.
void MarkTransparentRuns(Surface& picture);

// Turns the stored values of a coded picture back into palette indices,
// stepping over run marks: what the coded loader does once after reading.
void UndoColourShuffle(Surface& picture);

// A whole sheet file: BMP then the 20-byte trailer. A coded file gets run
// marks and the shuffle; `strip` holds true palette indices, never 255.
std::vector<uint8_t> EncodeSheetFile(const Surface& strip, const SheetTrailer& trailer, bool coded);
bool WriteSheetFile(const std::string& path, const Surface& strip, const SheetTrailer& trailer, bool coded);

}  // namespace glimdra
