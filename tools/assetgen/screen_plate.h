// Metal plates of any outline: a rim, a lit upper-left lip and a shaded
// lower-right lip, with windows cut into them.
#pragma once
#include <functional>

#include "gfx/surface.h"
#include "screen_paint.h"

namespace glimdra::art {

using Region = std::function<bool(int32_t, int32_t)>;

// Paints every pixel of the rectangle (x, y, w, h) that is inside `shape`
// and not inside `holes`; the holes keep whatever lies there.
void PaintPlate(Surface& p, int32_t x, int32_t y, int32_t w, int32_t h, const Region& shape,
                const Region& holes, const Metal& m);

}  // namespace glimdra::art
