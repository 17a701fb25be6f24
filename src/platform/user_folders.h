// The folders a desktop keeps for its user's own things.
#pragma once
#include <string>

namespace glimdra {

// The pictures folder as the desktop names it: XDG_PICTURES_DIR from the
// environment, else from the text of user-dirs.dirs, else HOME/Pictures.
// "$HOME" in the file's value stands for `home`.
std::string PicturesFolderFrom(const std::string& home, const char* environmentValue,
                               const std::string& userDirsText);

// The pictures folder of this user (reads $XDG_CONFIG_HOME/user-dirs.dirs;
// on Windows asks for the known Pictures folder). Empty when there is none.
std::string PicturesFolder();

}  // namespace glimdra
