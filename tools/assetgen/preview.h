// Contact sheets of the generated artwork, for review by eye.
#pragma once
#include <string>

#include "artwork.h"

namespace glimdra::art {

// One PNG per sheet (every frame side by side on a checkerboard where the
// sheet is transparent) plus the start pictures, written into `dir`.
bool WritePreview(const std::string& dir, const SheetList& sheets, std::string& error);

}  // namespace glimdra::art
