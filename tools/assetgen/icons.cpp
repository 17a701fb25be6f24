#include "icons.h"

#include <png.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>

#include "artwork.h"
#include "gfx/palette.h"
#include "hero_portrait.h"

namespace glimdra::art {

namespace {

bool MakeFolders(const std::string& path) {
  for (size_t slash = path.find('/', 1);; slash = path.find('/', slash + 1)) {
    const std::string part = path.substr(0, slash);
    if (!part.empty() && mkdir(part.c_str(), 0755) != 0 && errno != EEXIST) return false;
    if (slash == std::string::npos) return true;
  }
}

// Like a palette PNG of the game, with index 0 fully transparent.
bool WriteIconPng(const std::string& path, const Surface& picture) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) return false;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!png || !info || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    std::fclose(file);
    return false;
  }
  png_init_io(png, file);
  png_set_IHDR(png, info, static_cast<png_uint_32>(picture.Width), static_cast<png_uint_32>(picture.Height),
               8, PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  png_color colours[256];
  for (size_t i = 0; i < 256; ++i) colours[i] = {GamePalette[i].R, GamePalette[i].G, GamePalette[i].B};
  png_set_PLTE(png, info, colours, 256);
  png_byte transparent = 0;
  png_set_tRNS(png, info, &transparent, 1, nullptr);
  png_write_info(png, info);
  for (int32_t y = 0; y < picture.Height; ++y) png_write_row(png, picture.Row(y));
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return std::fclose(file) == 0;
}

}  // namespace

const std::vector<int32_t>& DesktopIconSizes() {
  static const std::vector<int32_t> sizes = {32, 48, 64, 128, 256};
  return sizes;
}

Surface DesktopIcon(int32_t size) {
  const Surface icon = DrawWindowIcon();
  if (size % icon.Width != 0) return DrawHeroPortrait(size);
  const int32_t factor = size / icon.Width;
  Surface out(size, size);
  for (int32_t y = 0; y < size; ++y)
    for (int32_t x = 0; x < size; ++x) out.Row(y)[x] = icon.Row(y / factor)[x / factor];
  return out;
}

bool WriteDesktopIcons(const std::string& dir) {
  for (int32_t size : DesktopIconSizes()) {
    const std::string folder =
        dir + "/hicolor/" + std::to_string(size) + "x" + std::to_string(size) + "/apps";
    if (!MakeFolders(folder) || !WriteIconPng(folder + "/glimdra.png", DesktopIcon(size))) return false;
  }
  return true;
}

}  // namespace glimdra::art
