// Golden pictures: a picture written as hex rows and compared with a file in
// tests/golden/. Run the test with GLIMDRA_REGENERATE=1 to rewrite the file
// on purpose (then read the diff before committing it).
#pragma once
#include <cstdint>
#include <string>

#include "gfx/surface.h"

namespace glimdra::testing {

// Rows `firstRow` to `firstRow + rows - 1` of the picture, two hex digits a
// pixel, one line a row.
std::string PictureAsText(const Surface& picture, int32_t firstRow, int32_t rows);

// Expects `actual` to equal tests/golden/`fileName`, or rewrites that file.
void ExpectGolden(const std::string& fileName, const std::string& actual);

}  // namespace glimdra::testing
