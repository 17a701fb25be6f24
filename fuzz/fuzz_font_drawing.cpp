// Any bytes loaded as a font and every character written in each of the
// game's modes, at places that clip on every side.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "declared_size.h"
#include "gfx/bitmap_font.h"
#include "sheet_checks.h"

namespace {

std::string EveryCharacter() {
  std::string text;
  for (int c = 0; c < 256; ++c) text += static_cast<char>(c);
  return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (glimdra::fuzzing::DeclaredPixels(data, size) > glimdra::fuzzing::DrawingBudgetPixels) return 0;
  using namespace glimdra;
  static Surface target(640, 400);
  static const std::string all = EveryCharacter();
  TBitmapFont font;
  LoadFontFromMemory(font, data, size);
  fuzzing::CheckSheet(font.Glyphs, true);
  const std::string head(reinterpret_cast<const char*>(data), size < 64 ? size : 64);
  // Every character once in each mode, clipped at the left and bottom, and
  // the input's own head centred across the top edge.
  for (const uint16_t mode : {ModeKeyed, ModeShadow, ModeHalfTone}) {
    font.Glyphs.Mode = mode;
    WriteText(font, -40, 395, all, target);
    if (font.Glyphs.Loaded &&
        font.LastWidth != static_cast<int32_t>(all.size()) * (font.Glyphs.FrameWidth + 1))
      std::abort();
    WriteTextCentred(font, 320, -2, head, target);
  }
  font.Glyphs.Mode = ModeKeyed;
  ReleaseFont(font);
  return 0;
}
