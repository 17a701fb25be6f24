#include "artwork.h"

namespace glimdra::art {

void DrawSpriteSheets(SheetList&) {}

}  // namespace glimdra::art
