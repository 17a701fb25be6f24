// Whether a file that is not there yet could be made, asked without making
// it: a start that is refused later leaves nothing behind.
#pragma once
#include <string>

namespace glimdra {

// Whether a new file could be made at `path` (through a link, where the
// link leads): its folder is there and this user may write in it. False
// with the system's reason in `error` ("No such file or directory",
// "Permission denied", "Not a directory").
bool CanMakeFile(const std::string& path, std::string& error);

}  // namespace glimdra
