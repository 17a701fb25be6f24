// Any bytes at all, read as a coded and as a plain sheet and drawn every way
// the game draws: nothing may be read or written outside a buffer.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "gfx/anim_bitmap.h"

namespace {

void DrawEveryFrame(const glimdra::TAnimBitmap& sheet, glimdra::Surface& target) {
  using namespace glimdra;
  if (!sheet.Loaded) return;
  // A loaded sheet always describes its picture exactly.
  if (!sheet.Picture || sheet.Picture->Width != sheet.FrameWidth || sheet.Frames < 1 ||
      sheet.FrameHeight < 1 ||
      static_cast<int64_t>(sheet.Frames) * sheet.FrameHeight != sheet.Picture->Height)
    std::abort();
  TAnimBitmap drawn = sheet;
  // Keep the run time per input bounded: a strip of a million frames says
  // nothing more than its first and last few.
  for (uint16_t mode : {ModeKeyed, ModeHalfTone, ModeShadow, ModePlain, uint16_t(dmVisible | dmEraseOdd),
                        uint16_t(dmVisible | dmKeyed | dmOdd), uint16_t(dmVisible | dmOdd)}) {
    drawn.Mode = mode;
    for (int32_t n = 0; n <= sheet.Frames + 1; ++n) {
      if (n > 8 && n < sheet.Frames - 8) n = sheet.Frames - 8;
      DrawFrame(drawn, n, target, 5, 7);
      DrawFrame(drawn, n, target, -sheet.FrameWidth / 2, -3);
      DrawFrame(drawn, n, target, 640 - sheet.FrameWidth / 2, 400 - sheet.FrameHeight / 2);
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace glimdra;
  static Surface target(640, 400);
  TAnimBitmap coded;
  LoadCodedSheetFromMemory(coded, data, size);
  DrawEveryFrame(coded, target);
  ReleaseSheet(coded);
  TAnimBitmap plain;
  LoadPlainSheetFromMemory(plain, data, size);
  DrawEveryFrame(plain, target);
  ReleaseSheet(plain);
  return 0;
}
