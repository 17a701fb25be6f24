// Being written: placeholder so the tree links.
#include "gfx/sheet_codec.h"

namespace glimdra {

bool ReadBmp8(const uint8_t*, size_t, Surface&) { return false; }
std::vector<uint8_t> WriteBmp8(const Surface&) { return {}; }
std::array<uint8_t, 256> BuildShufflePermutation() { return {}; }
std::array<uint8_t, 256> InverseOf(const std::array<uint8_t, 256>& p) { return p; }
void MarkTransparentRuns(Surface&) {}
std::vector<uint8_t> EncodeSheetFile(const Surface&, const SheetTrailer&, bool) { return {}; }
bool WriteSheetFile(const std::string&, const Surface&, const SheetTrailer&, bool) { return true; }

}  // namespace glimdra
