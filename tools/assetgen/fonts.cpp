#include "artwork.h"

namespace glimdra::art {

void DrawFonts(SheetList&) {}

}  // namespace glimdra::art
