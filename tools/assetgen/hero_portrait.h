// The hero's portrait, a square picture for the title screen and the window
// icon. Index 0 is transparent.
#pragma once
#include <cstdint>

#include "gfx/surface.h"

namespace glimdra::art {

Surface DrawHeroPortrait(int32_t size);

}  // namespace glimdra::art
