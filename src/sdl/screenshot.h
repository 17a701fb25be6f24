// F12: the visible picture as a PNG with the game palette, at the game's own
// 640 x 400, in the user's pictures folder.
#pragma once
#include <ctime>
#include <string>

#include "gfx/surface.h"

namespace glimdra::sdl {

// The pictures folder as the desktop names it: XDG_PICTURES_DIR from the
// environment, else from the text of user-dirs.dirs, else HOME/Pictures.
// "$HOME" in the file's value stands for `home`.
std::string PicturesFolderFrom(const std::string& home, const char* environmentValue,
                               const std::string& userDirsText);

// The pictures folder of this user (reads $XDG_CONFIG_HOME/user-dirs.dirs).
std::string PicturesFolder();

// "glimdra-2024-05-17-213045.png" for that local time.
std::string ScreenshotFileName(const std::tm& when);

// Writes `picture` into the pictures folder (created if missing) under a
// name with the current date and time; the path written, or empty.
std::string SaveScreenshot(const Surface& picture);

}  // namespace glimdra::sdl
