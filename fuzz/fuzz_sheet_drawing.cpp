// Any bytes loaded as a coded and as a plain sheet and drawn every way the
// game draws, clipped on every side: nothing may be read or written outside
// a buffer. The work per input is bounded: only the first and last frames of
// a long strip are drawn.
#include <cstddef>
#include <cstdint>

#include "declared_size.h"
#include "gfx/anim_bitmap.h"
#include "sheet_checks.h"

namespace {

void DrawEveryWay(const glimdra::TAnimBitmap& sheet, glimdra::Surface& target) {
  using namespace glimdra;
  if (!sheet.Loaded) return;
  TAnimBitmap drawn = sheet;
  for (const uint16_t mode :
       {ModeKeyed, ModeHalfTone, ModeShadow, ModePlain, uint16_t(dmVisible | dmEraseOdd),
        uint16_t(dmVisible | dmKeyed | dmOdd), uint16_t(dmVisible | dmOdd), uint16_t(dmVisible | dmEven)}) {
    drawn.Mode = mode;
    for (int32_t n = 0; n <= sheet.Frames + 1; ++n) {
      if (n > 4 && n < sheet.Frames - 4) n = sheet.Frames - 4;
      DrawFrame(drawn, n, target, 5, 7);
      DrawFrame(drawn, n, target, -sheet.FrameWidth / 2, -3);
      DrawFrame(drawn, n, target, target.Width - sheet.FrameWidth / 2, target.Height - sheet.FrameHeight / 2);
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (glimdra::fuzzing::DeclaredPixels(data, size) > glimdra::fuzzing::DrawingBudgetPixels) return 0;
  using namespace glimdra;
  static Surface target(640, 400);
  for (const bool coded : {true, false}) {
    TAnimBitmap sheet;
    fuzzing::LoadSheet(sheet, data, size, coded);
    fuzzing::CheckSheet(sheet, coded);
    DrawEveryWay(sheet, target);
    ReleaseSheet(sheet);
  }
  return 0;
}
