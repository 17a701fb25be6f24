/*
 * Saves a surface as a 256-colour PNG. WritePalettePng turns away empty pictures, has libpng
 * encode the rest into a byte vector through the AppendToBytes callback, and only then hands the
 * finished bytes over to replace the file, so a failed encoding never reaches the path.
 */
#include "gfx/palette_png.h"

#include <png.h>

#include <cstdint>
#include <vector>

#include "gfx/palette.h"
#include "platform/atomic_file.h"

namespace glimdra {

namespace {

void AppendToBytes(png_structp png, png_bytep data, png_size_t length) {
  auto* bytes = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
  bytes->insert(bytes->end(), data, data + length);
}

// Passing a null flush function instead would make libpng use its default, which treats the
// vector's pointer as a FILE.
void NoFlush(png_structp) {}

// The whole PNG in memory, so that it reaches its file in one replacement.
// `bytes` belongs to the caller: libpng's failures jump back into this frame,
// and what changed here since the jump was set is not to be trusted.
bool EncodePalettePng(const Surface& picture, bool zeroIsTransparent, std::vector<uint8_t>& bytes) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!png || !info) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  // Built before setjmp, so that a jump back does not skip its construction and it is destroyed
  // normally on either return.
  std::vector<png_bytep> rows(static_cast<size_t>(picture.Height));
  // setjmp gives 0 at first; a libpng error in the calls below returns here with a nonzero value.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_set_write_fn(png, &bytes, AppendToBytes, NoFlush);
  png_set_IHDR(png, info, static_cast<png_uint_32>(picture.Width), static_cast<png_uint_32>(picture.Height),
               8, PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  png_color colours[256];
  for (size_t i = 0; i < 256; ++i) colours[i] = {GamePalette[i].R, GamePalette[i].G, GamePalette[i].B};
  png_set_PLTE(png, info, colours, 256);
  // One alpha entry of 0 covers index 0 alone; indices without an entry stay opaque.
  png_byte transparent = 0;
  if (zeroIsTransparent) png_set_tRNS(png, info, &transparent, 1, nullptr);
  png_write_info(png, info);
  for (int32_t y = 0; y < picture.Height; ++y)
    rows[static_cast<size_t>(y)] = const_cast<png_bytep>(picture.Row(y));
  png_write_image(png, rows.data());
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return true;
}

}  // namespace

bool WritePalettePng(const std::string& path, const Surface& picture, std::string& error,
                     bool zeroIsTransparent) {
  std::vector<uint8_t> bytes;
  // The size test comes first because the encoder casts Height to size_t, where -1 would ask for
  // an enormous row table.
  if (picture.Width <= 0 || picture.Height <= 0 || !EncodePalettePng(picture, zeroIsTransparent, bytes)) {
    error = "cannot save '" + path + "': the picture cannot be made a PNG";
    return false;
  }
  return ReplaceFileAtomically(path, bytes, error);
}

}  // namespace glimdra
