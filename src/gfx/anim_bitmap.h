// Sprite sheets: a vertical strip of equal frames, numbered from 1, with a
// placement offset and a draw mode. Coded sheets (.cnz) carry run-skip marks
// and store their colours through a fixed shuffle; plain sheets (.bg) do not.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "gfx/surface.h"
#include "platform/game_path.h"

namespace glimdra {

enum DrawMode : uint16_t {
  dmVisible = 1,
  dmKeyed = 2,
  dmEven = 4,
  dmOdd = 8,
  dmEraseEven = 16,
  dmEraseOdd = 32,
};

// The draw modes the game uses.
constexpr uint16_t ModePlain = dmVisible;                        // 1: backgrounds
constexpr uint16_t ModeKeyed = dmVisible | dmKeyed;              // 3: sprites, tiles, text
constexpr uint16_t ModeHalfTone = dmVisible | dmKeyed | dmEven;  // 7: dithered
constexpr uint16_t ModeShadow = dmVisible | dmEraseEven;         // 17: half-tone dark shadow

struct SpanTable;

struct TAnimBitmap {
  bool RunSkip = false;
  bool Loaded = false;
  bool Borrowed = false;
  int32_t Frames = 0;
  int32_t FrameWidth = 0;
  int32_t FrameHeight = 0;
  int32_t OffsetX = 0;
  int32_t OffsetY = 0;
  std::shared_ptr<Surface> Picture;  // the strip, true palette indices
  uint16_t Mode = 0;
  // The opaque spans of a coded picture, built when it is loaded and dropped
  // when it is released; drawing falls back to the run-aware copies without it.
  std::shared_ptr<const SpanTable> Spans;
};

// Loaders leave the sheet untouched when it is already loaded, and leave it
// not loaded when the file is missing or damaged in any way. `fileName` is
// a game name ("DATA\\cbw.cnz") found in `folders`.
void LoadCodedSheet(TAnimBitmap& sheet, const GameFolders& folders, const std::string& fileName);
void LoadPlainSheet(TAnimBitmap& sheet, const GameFolders& folders, const std::string& fileName);
void ReleaseSheet(TAnimBitmap& sheet);

// Draws frame n (1..Frames) with its top-left pixel at (x, y) of the target,
// clipped at all four edges, in the sheet's current Mode.
void DrawFrame(const TAnimBitmap& sheet, int32_t n, Surface& target, int32_t x, int32_t y);

// Run-aware forms of the keyed and erase block copies. A byte 255 at column k
// with a little-endian count n in columns k+1, k+2 marks columns k..k+n
// transparent. Marks are resolved from the start of each source row, so a
// rectangle that starts inside a run (a frame clipped at the left edge) still
// skips the right columns.
void CopyRunsKeyed(const Surface& src, int32_t sx, int32_t sy, int32_t w, int32_t h, Surface& dst, int32_t dx,
                   int32_t dy);
void CopyRunsKeyedEven(const Surface& src, int32_t sx, int32_t sy, int32_t w, int32_t h, Surface& dst,
                       int32_t dx, int32_t dy);
void CopyRunsKeyedOdd(const Surface& src, int32_t sx, int32_t sy, int32_t w, int32_t h, Surface& dst,
                      int32_t dx, int32_t dy);
void EraseRunsEven(const Surface& src, int32_t sx, int32_t sy, int32_t w, int32_t h, Surface& dst, int32_t dx,
                   int32_t dy);
void EraseRunsOdd(const Surface& src, int32_t sx, int32_t sy, int32_t w, int32_t h, Surface& dst, int32_t dx,
                  int32_t dy);

// Reads a sheet from bytes already in memory (the loaders and the fuzzer use
// this). Same rules as the file loaders.
void LoadCodedSheetFromMemory(TAnimBitmap& sheet, const uint8_t* data, size_t size);
void LoadPlainSheetFromMemory(TAnimBitmap& sheet, const uint8_t* data, size_t size);

}  // namespace glimdra
