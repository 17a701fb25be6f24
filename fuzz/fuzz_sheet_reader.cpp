// Any bytes read from memory as a coded and as a plain sheet file: the
// loaders alone, nothing drawn.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "declared_size.h"
#include "gfx/anim_bitmap.h"
#include "sheet_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (glimdra::fuzzing::DeclaredPixels(data, size) > glimdra::fuzzing::ReadingBudgetPixels) return 0;
  using namespace glimdra;
  for (const bool coded : {true, false}) {
    TAnimBitmap sheet;
    fuzzing::LoadSheet(sheet, data, size, coded);
    fuzzing::CheckSheet(sheet, coded);
    // A loaded sheet is never loaded over; a second load changes nothing.
    const Surface* before = sheet.Picture.get();
    LoadPlainSheetFromMemory(sheet, data, size);
    if (sheet.Loaded && sheet.Picture.get() != before) std::abort();
    ReleaseSheet(sheet);
    if (sheet.Loaded || sheet.RunSkip) std::abort();
  }
  return 0;
}
