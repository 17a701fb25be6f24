// The window's own title bar, painted into every full-screen picture: the
// logo band the window is dragged by (x 425..580), the round minimise
// (582..610) and close (611..639) buttons, all within y 0..27. The window
// has no other frame, so the same thin metal rim runs round the screen.
#pragma once
#include "gfx/surface.h"

namespace glimdra::art {

constexpr int32_t StripLeft = 425;
constexpr int32_t StripBottom = 27;
constexpr int32_t MinimiseLeft = 582, MinimiseRight = 610;
constexpr int32_t CloseLeft = 611, CloseRight = 639;
constexpr int32_t BorderWidth = 3;

void DrawTitleStrip(Surface& picture);
// The rim round the whole 640 x 400 picture, BorderWidth pixels wide.
void DrawScreenBorder(Surface& picture);

}  // namespace glimdra::art
