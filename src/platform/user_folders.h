// The folders a desktop keeps for its user's own things.
#pragma once
#include <string>

namespace glimdra {

// Removes from this process's environment every XDG base folder that is
// not absolute (XDG_DATA_HOME=data, say), and the relative entries of the
// XDG_*_DIRS lists: the XDG rules have such a value ignored, and the
// libraries that read the variables (SDL's folder for the user's data) would
// otherwise use it relative to whatever folder the game was started in.
void IgnoreRelativeXdgFolders();

// The pictures folder as the desktop names it: XDG_PICTURES_DIR from the
// environment, else from the text of user-dirs.dirs, else HOME/Pictures.
// "$HOME" in the file's value stands for `home`.
std::string PicturesFolderFrom(const std::string& home, const char* environmentValue,
                               const std::string& userDirsText);

// The pictures folder of this user (reads $XDG_CONFIG_HOME/user-dirs.dirs;
// on Windows asks for the known Pictures folder). Empty when there is none.
std::string PicturesFolder();

}  // namespace glimdra
