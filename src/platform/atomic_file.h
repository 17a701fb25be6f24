// Replacing a file so that a crash or a full disk never leaves half of it:
// the new contents go to a temporary file beside the old one, which is then
// renamed over it.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace glimdra {

// True when `path` now holds exactly `bytes`; on failure the old file (if
// any) is untouched, no temporary file is left behind and errno says why.
bool ReplaceFileAtomically(const std::string& path, const std::vector<uint8_t>& bytes);

}  // namespace glimdra
