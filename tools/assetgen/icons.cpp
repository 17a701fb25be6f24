/*
 * Makes the program's icon at each desktop size, by enlarging or by redrawing, and saves the
 * results as PNGs. The writer walks the size list, creates the folder for each entry first, and
 * stops at the first failure, leaving files already written in place.
 */
#include "icons.h"

#include <filesystem>
#include <system_error>

#include "artwork.h"
#include "gfx/palette_png.h"
#include "hero_portrait.h"

namespace glimdra::art {

const std::vector<int32_t>& DesktopIconSizes() {
  static const std::vector<int32_t> sizes = {32, 48, 64, 128, 256};
  return sizes;
}

Surface DesktopIcon(int32_t size) {
  const Surface icon = DrawWindowIcon();
  // With a 32-pixel window icon, 48 leaves a remainder of 16 and is drawn afresh, while 64 gives
  // factor 2.
  if (size % icon.Width != 0) return DrawHeroPortrait(size);
  const int32_t factor = size / icon.Width;
  Surface out(size, size);
  for (int32_t y = 0; y < size; ++y)
    for (int32_t x = 0; x < size; ++x) out.Row(y)[x] = icon.Row(y / factor)[x / factor];
  return out;
}

bool WriteDesktopIcons(const std::string& dir, std::string& error) {
  for (int32_t size : DesktopIconSizes()) {
    const std::string folder =
        dir + "/hicolor/" + std::to_string(size) + "x" + std::to_string(size) + "/apps";
    std::error_code made;
    std::filesystem::create_directories(folder, made);
    if (made) {
      error = "cannot make the folder '" + folder + "': " + made.message();
      return false;
    }
    if (!WritePalettePng(folder + "/glimdra.png", DesktopIcon(size), error, true)) return false;
  }
  return true;
}

}  // namespace glimdra::art
