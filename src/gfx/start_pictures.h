// The pictures that live inside the program rather than in DATA: the title
// picture, the back buffer's first picture and the window icon. The artwork
// generator draws them at build time and writes them out as a source file
// that is compiled into the graphics library (glimdra_gfx).
#pragma once
#include "gfx/surface.h"

namespace glimdra {

constexpr int32_t ScreenWidth = 640;
constexpr int32_t ScreenHeight = 400;

Surface TitlePicture();       // 640 x 400, game palette
Surface BackBufferPicture();  // 640 x 400, game palette
Surface WindowIcon();         // square, game palette, index 0 transparent

}  // namespace glimdra
