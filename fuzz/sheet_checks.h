// What every sheet reader promises, checked after each load: a sheet either
// stays not loaded or describes its picture exactly, and a coded one carries
// a table of opaque spans that lies inside its rows.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "gfx/anim_bitmap.h"
#include "gfx/span_table.h"

namespace glimdra::fuzzing {

inline void LoadSheet(TAnimBitmap& sheet, const uint8_t* data, size_t size, bool coded) {
  if (coded)
    LoadCodedSheetFromMemory(sheet, data, size);
  else
    LoadPlainSheetFromMemory(sheet, data, size);
}

inline void CheckSheet(const TAnimBitmap& sheet, bool coded) {
  if (!sheet.Loaded) {
    if (sheet.RunSkip || sheet.Spans) std::abort();
    return;
  }
  const Surface* picture = sheet.Picture.get();
  if (!picture || picture->Width != sheet.FrameWidth || sheet.Frames < 1 || sheet.FrameHeight < 1 ||
      static_cast<int64_t>(sheet.Frames) * sheet.FrameHeight != picture->Height ||
      picture->Pixels.size() != static_cast<size_t>(picture->Width) * static_cast<size_t>(picture->Height))
    std::abort();
  if (sheet.RunSkip != coded || sheet.Mode != (coded ? ModeKeyed : ModePlain)) std::abort();
  if (!coded) {
    if (sheet.Spans) std::abort();
    return;
  }
  const SpanTable* spans = sheet.Spans.get();
  if (!spans || spans->Source != picture || spans->Width != picture->Width ||
      spans->Height != picture->Height ||
      spans->RowFirst.size() != static_cast<size_t>(picture->Height) + 1 ||
      spans->RowFirst.back() != spans->Spans.size())
    std::abort();
  const int64_t width = picture->Width;
  for (int32_t y = 0; y < picture->Height; ++y) {
    const uint8_t* const row = picture->Row(y);
    int64_t end = -1;  // a span starts after the previous one, with a gap
    for (uint32_t k = spans->RowFirst[y]; k < spans->RowFirst[y + 1]; ++k) {
      const OpaqueSpan& span = spans->Spans[k];
      if (span.Length < 1 || span.Start <= end || int64_t{span.Start} + span.Length > width) std::abort();
      // A span covers only pixels that are drawn: never the key value, and
      // never a run mark, which is not a colour.
      end = int64_t{span.Start} + span.Length;
      for (int64_t x = span.Start; x < end; ++x)
        if (row[x] == 0 || row[x] == 255) std::abort();
    }
  }
}

}  // namespace glimdra::fuzzing
