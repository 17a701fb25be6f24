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

// A second folder to read data from (an installed program's shared data):
// a name whose file does not exist under the current directory but does
// exist under `folder` resolves to that file. Names of files that exist in
// neither place still resolve under the current directory, so files the
// game creates land there. An empty folder turns the fallback off.
void SetGameDataFallback(const std::string& folder);

}  // namespace glimdra
