// Writing an 8-bit picture as a PNG with the game palette: screenshots, the
// replay tool's pictures and the artwork previews.
#pragma once
#include <string>

#include "gfx/surface.h"

namespace glimdra {

bool WritePalettePng(const std::string& path, const Surface& picture);

}  // namespace glimdra
