/*
 * Lays the stacked frames of each sheet out as a wrapped grid and saves it as a PNG named after
 * the sheet, then saves the three start pictures. The first failed write ends the run.
 */
#include "preview.h"

#include <algorithm>

#include "gfx/palette_png.h"

namespace glimdra::art {
namespace {

constexpr uint8_t CheckLight = 21;
constexpr uint8_t CheckDark = 18;
constexpr int32_t Gap = 4;

// Frames side by side, wrapped into rows, over a grey checkerboard so that
// transparent pixels read as transparent.
Surface ContactSheet(const SheetArt& sheet) {
  const int32_t frames = std::max(sheet.Trailer.Frames, 1);
  const int32_t fw = sheet.Trailer.FrameWidth, fh = sheet.Trailer.FrameHeight;
  // As many cells as fit in 1200 pixels, but at least one. For 43 frames 26 wide, 1200 / 30 gives
  // 40 per row, and the rounded-up division below gives (43 + 39) / 40 = 2 rows.
  const int32_t perRow = std::max(1, std::min(frames, 1200 / std::max(fw + Gap, 1)));
  const int32_t rows = (frames + perRow - 1) / perRow;
  Surface out(perRow * (fw + Gap) + Gap, rows * (fh + Gap) + Gap);
  for (int32_t y = 0; y < out.Height; ++y)
    for (int32_t x = 0; x < out.Width; ++x) out.Row(y)[x] = ((x / 4 + y / 4) % 2) ? CheckLight : CheckDark;
  for (int32_t f = 0; f < frames; ++f) {
    const int32_t ox = Gap + (f % perRow) * (fw + Gap), oy = Gap + (f / perRow) * (fh + Gap);
    for (int32_t y = 0; y < fh; ++y)
      for (int32_t x = 0; x < fw; ++x) {
        const uint8_t v = sheet.Strip.Row(f * fh + y)[x];
        // Index 0 lets the checkerboard show through only in coded sheets; in the others it is
        // copied like the rest.
        if (v != 0 || !sheet.Coded) out.Row(oy + y)[ox + x] = v;
      }
  }
  return out;
}

}  // namespace

bool WritePreview(const std::string& dir, const SheetList& sheets, std::string& error) {
  for (const SheetArt& sheet : sheets) {
    std::string base = sheet.FileName.substr(0, sheet.FileName.find('.'));
    if (!WritePalettePng(dir + "/" + base + ".png", ContactSheet(sheet), error)) return false;
  }
  return WritePalettePng(dir + "/title.png", DrawTitlePicture(), error) &&
         WritePalettePng(dir + "/backbuffer.png", DrawBackBufferPicture(), error) &&
         WritePalettePng(dir + "/icon.png", DrawWindowIcon(), error);
}

}  // namespace glimdra::art
