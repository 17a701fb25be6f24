// Data files are named as the game has always named them, "DATA\one.cfg" or
// "data/one.sf": backslashes separate folders and letter case does not
// matter. This turns such a name into the path of the file on this system,
// relative to the current directory.
#pragma once
#include <string>

namespace glimdra {

// Each folder and the file name are matched case-insensitively against what
// exists; a part that does not exist (a file about to be created) keeps the
// spelling it was given. Names that try to leave the current directory
// (absolute paths, "..") are refused with an empty result.
std::string ResolveGamePath(const std::string& gameName);

}  // namespace glimdra
