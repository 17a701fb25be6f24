// Appending to a file so that what is on disk is always whole: a line of a
// recorded run is there with its line end, or not at all.
#pragma once
#include <cstdio>
#include <string>
#include <string_view>

namespace glimdra {

// Writes `bytes` at the end of the open `file`, all of them or none: a write
// that fails part-way (a full disk, a file-size limit, a failing drive) is
// taken back by cutting the file to the size it had before. False with the
// system's reason in `error`, and if even the cut failed, that too. The
// file's own buffer is flushed first and not used: nothing of `bytes` waits
// in memory to reach the disk later. A stream with no file behind it (one
// in memory) is written through the C library, whole or as far as it goes.
bool AppendWhole(std::FILE* file, std::string_view bytes, std::string& error);

}  // namespace glimdra
