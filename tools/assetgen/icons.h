// The program's icon for the desktop: PNGs in the hicolor theme layout,
// DIR/hicolor/NxN/apps/glimdra.png, transparent around the portrait.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "gfx/surface.h"

namespace glimdra::art {

// The sizes a desktop menu, a dock and a software centre ask for.
const std::vector<int32_t>& DesktopIconSizes();

// The icon at `size` x `size`: whole multiples of the window icon are that
// icon enlarged pixel for pixel, smaller sizes are drawn afresh so that the
// portrait keeps its features.
Surface DesktopIcon(int32_t size);

// On failure `error` names the file or folder and the reason.
bool WriteDesktopIcons(const std::string& dir, std::string& error);

}  // namespace glimdra::art
