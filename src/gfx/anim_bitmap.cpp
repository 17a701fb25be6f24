// Being written: placeholder so the tree links.
#include "gfx/anim_bitmap.h"

namespace glimdra {

void LoadCodedSheet(TAnimBitmap&, const std::string&) {}
void LoadPlainSheet(TAnimBitmap&, const std::string&) {}
void ReleaseSheet(TAnimBitmap&) {}
void DrawFrame(const TAnimBitmap&, int32_t, Surface&, int32_t, int32_t) {}
void CopyRunsKeyed(const Surface&, int32_t, int32_t, int32_t, int32_t, Surface&, int32_t, int32_t) {}
void CopyRunsKeyedEven(const Surface&, int32_t, int32_t, int32_t, int32_t, Surface&, int32_t, int32_t) {}
void CopyRunsKeyedOdd(const Surface&, int32_t, int32_t, int32_t, int32_t, Surface&, int32_t, int32_t) {}
void EraseRunsEven(const Surface&, int32_t, int32_t, int32_t, int32_t, Surface&, int32_t, int32_t) {}
void EraseRunsOdd(const Surface&, int32_t, int32_t, int32_t, int32_t, Surface&, int32_t, int32_t) {}
void LoadCodedSheetFromMemory(TAnimBitmap&, const uint8_t*, size_t) {}
void LoadPlainSheetFromMemory(TAnimBitmap&, const uint8_t*, size_t) {}

}  // namespace glimdra
