// The drawn title strip every full-screen picture carries: the logo band
// (drag region, x 425..580) and the round minimise (582..610) and close
// (611..639) buttons, all within y 0..27.
#pragma once
#include "gfx/surface.h"

namespace glimdra::art {

void DrawTitleStrip(Surface& picture);
// A deep-blue starless sky in the indices 112..117 over the whole picture.
void FillSky(Surface& picture);

}  // namespace glimdra::art
