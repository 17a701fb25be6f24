/*
 * Builds a file path from the pictures folder and the local time, steps past names already taken
 * and writes the PNG there.
 */
#include "sdl/screenshot.h"

#include "gfx/palette_png.h"
#include "platform/files.h"
#include "platform/posix_calls.h"
#include "platform/user_folders.h"

namespace glimdra::sdl {

std::string ScreenshotFileName(const std::tm& when) {
  // A four-digit year gives 29 characters plus the terminator.
  char name[64];
  std::strftime(name, sizeof name, "glimdra-%Y-%m-%d-%H%M%S.png", &when);
  return name;
}

std::string SaveScreenshot(const Surface& picture, std::string& error) {
  const std::string folder = PicturesFolder();
  if (folder.empty()) {
    error = "no folder for pictures is known";
    return {};
  }
  if (!MakeFolders(folder, 0755, error)) return {};
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  LocalTime(&now, &local);
  const std::string name = ScreenshotFileName(local);
  // If this name is taken, the loop cuts the four characters of ".png" and numbers from 2:
  // glimdra-2024-05-17-213045-2.png, then -3.
  std::string path = folder + "/" + name;
  // Two shots within one second keep both pictures.
  for (int n = 2; PathExists(path); ++n)
    path = folder + "/" + name.substr(0, name.size() - 4) + "-" + std::to_string(n) + ".png";
  return WritePalettePng(path, picture, error) ? path : std::string{};
}

}  // namespace glimdra::sdl
