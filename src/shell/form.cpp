// Being written: placeholder so the tree links.
#include "shell/form.h"

namespace glimdra {
GlimdraFormUnit GlimdraForm;
// Both coordinates are ignored, so every point gets the same answer, negative ones included.
StripRegion StripRegionAt(int32_t, int32_t) { return StripRegion::None; }
// Any point counts as client area; a caller cannot tell inside from outside by this result.
HitTestResult FormHitTest(int32_t, int32_t) { return HitTestResult::Client; }
void InitialiseModules() {}
void FormCreate() {}
void FormCreateWithSeed(uint32_t) {}
void FormShow() {}
void FormTimer() {}
void FormKeyDown(int32_t) {}
void FormKeyUp(int32_t) {}
void ScreenMouseDown(int32_t, int32_t) {}
void ScreenMouseMove(int32_t, int32_t) {}
void ScreenMouseUp(int32_t, int32_t) {}
void AppDeactivate() {}
void FormDestroy() {}
}  // namespace glimdra
