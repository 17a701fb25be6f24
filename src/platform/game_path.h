// Data files are named as the game has always named them, "DATA\one.cfg" or
// "data/one.sf": backslashes separate folders and letter case does not
// matter. This turns such a name into the path of the file on this system,
// under the game's folder given with it, never the current directory.
#pragma once
#include <string>

namespace glimdra {

// The folders a game's data names are found in, chosen once by the front
// end and handed to everything that reads or writes the game's files.
struct GameFolders {
  // The folder holding DATA, where the game reads and writes its files;
  // empty for the current folder (the tools' way: run them beside DATA).
  std::string Data;
  // A second folder to read data from (an installed program's shared,
  // read-only artwork); empty for none.
  std::string Shared;
};

// Each folder and the file name are matched case-insensitively against what
// exists; a part that does not exist (a file about to be created) keeps the
// spelling it was given. A name whose file does not exist under
// `folders.Data` but does exist under `folders.Shared` resolves to that
// file; names of files that exist in neither place still resolve under
// `folders.Data`, so files the game creates land there. Names that try to
// leave the folder (absolute paths, "..") are refused with an empty result.
std::string ResolveGamePath(const GameFolders& folders, const std::string& gameName);

}  // namespace glimdra
