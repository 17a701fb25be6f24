// Writing an 8-bit picture as a PNG with the game palette: screenshots, the
// replay tool's pictures and the artwork previews.
#pragma once
#include <string>

#include "gfx/surface.h"

namespace glimdra {

// With `zeroIsTransparent`, index 0 is written fully transparent (icons). On
// failure `error` is "cannot save 'X': No space left on device".
bool WritePalettePng(const std::string& path, const Surface& picture, std::string& error,
                     bool zeroIsTransparent = false);

}  // namespace glimdra
