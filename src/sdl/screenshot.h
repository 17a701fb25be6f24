// F12: the visible picture as a PNG with the game palette, at the game's own
// 640 x 400, in the user's pictures folder.
#pragma once
#include <ctime>
#include <string>

#include "gfx/surface.h"

namespace glimdra::sdl {

// "glimdra-2024-05-17-213045.png" for that local time.
std::string ScreenshotFileName(const std::tm& when);

// Writes `picture` into the pictures folder (created if missing) under a
// name with the current date and time; the path written, or empty with the
// reason in `error`.
std::string SaveScreenshot(const Surface& picture, std::string& error);

}  // namespace glimdra::sdl
