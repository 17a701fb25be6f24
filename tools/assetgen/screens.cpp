#include "artwork.h"

namespace glimdra::art {

void DrawScreenSheets(SheetList&) {}

}  // namespace glimdra::art
