// Being written: placeholder so the tree links.
#include "gfx/bitmap_font.h"

namespace glimdra {

void LoadFont(TBitmapFont&, const std::string&) {}
void ReleaseFont(TBitmapFont&) {}
int32_t GlyphFrame(const TBitmapFont&, unsigned char) { return 0; }
void WriteText(TBitmapFont&, int32_t, int32_t, const std::string&, Surface&) {}
void WriteTextCentred(TBitmapFont&, int32_t, int32_t, const std::string&, Surface&) {}

}  // namespace glimdra
