// Any bytes as a font file, loaded the way the game loads its fonts, then
// every character written at places that clip on every side.
#include <sys/stat.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "gfx/bitmap_font.h"

namespace {

// The fuzzer runs in a folder of its own, made once, holding DATA/.
void EnterScratchFolder() {
  static bool entered = false;
  if (entered) return;
  char pattern[] = "/tmp/glimdra-fuzz-font-XXXXXX";
  if (!mkdtemp(pattern) || chdir(pattern) != 0) std::abort();
  std::string data = std::string(pattern) + "/DATA";
  if (mkdir(data.c_str(), 0700) != 0) std::abort();
  entered = true;
}

std::string EveryCharacter() {
  std::string text;
  for (int c = 0; c < 256; ++c) text += static_cast<char>(c);
  return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace glimdra;
  EnterScratchFolder();
  std::FILE* file = std::fopen("DATA/fnt6swb.cnz", "wb");
  if (!file) std::abort();
  if (size > 0 && std::fwrite(data, 1, size, file) != size) std::abort();
  std::fclose(file);

  static Surface target(640, 400);
  static const std::string all = EveryCharacter();
  TBitmapFont font;
  LoadFont(font, "DATA\\FNT6SWB.cnz");
  if (font.Glyphs.Mode != ModeKeyed) std::abort();
  const std::string tail(reinterpret_cast<const char*>(data), size < 64 ? size : 64);
  for (const std::string* text : {&all, &tail}) {
    WriteText(font, 3, 5, *text, target);
    const int64_t width =
        static_cast<int64_t>(text->size()) * (static_cast<int64_t>(font.Glyphs.FrameWidth) + 1);
    if (font.Glyphs.Loaded && font.LastWidth != static_cast<int32_t>(width)) std::abort();
    WriteTextCentred(font, 320, -2, *text, target);
    font.Glyphs.Mode = ModeShadow;
    WriteText(font, -40, 395, *text, target);
    font.Glyphs.Mode = ModeHalfTone;
    WriteTextCentred(font, 630, 200, *text, target);
    font.Glyphs.Mode = ModeKeyed;
  }
  ReleaseFont(font);
  return 0;
}
