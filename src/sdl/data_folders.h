// Where the game finds its artwork and keeps its settings, chosen once and
// handed to the game as its folders; the current folder never changes. Run
// from a folder holding DATA, or from its build folder (DATA beside the
// program), the game works in that folder as it always did. Installed, DATA
// lives in <prefix>/share/glimdra and is read-only, so the game works in the
// user's data folder and reads the artwork from the shared folder. On
// Windows the artwork stays in DATA beside glimdra.exe and the game works in
// %APPDATA%\glimdra.
#pragma once
#include <string>

#include "platform/game_path.h"

namespace glimdra::sdl {

// The installed shared data folder for a program in `programFolder` (ending
// in '/'): <programFolder>/<relative>, when it holds DATA and the program
// has no DATA of its own beside it; otherwise empty.
std::string SharedDataFolderFor(const std::string& programFolder, const std::string& relative);

// The folders of a user's data folder `folder` (created if missing, with
// DATA/ inside) reading artwork that is not there from `sharedFolder`;
// false when it cannot be made.
bool UserDataFolders(const std::string& folder, const std::string& sharedFolder, GameFolders& folders);

// Chooses the folders for this run; complains on stderr only.
GameFolders ChooseDataFolders();

// --data DIR: DIR, which must hold DATA, as the game's folder. False with
// `why` otherwise.
bool ChosenDataFolder(const std::string& folder, GameFolders& folders, std::string& why);

// The player's options file: $XDG_CONFIG_HOME/glimdra/glimdra.ini, or
// $HOME/.config/glimdra/glimdra.ini when XDG_CONFIG_HOME is unset, empty or
// not absolute; empty when neither is known.
std::string OptionsFilePathFor(const char* configHome, const char* home);
// The options file of this system: the path above, or on Windows
// %APPDATA%\glimdra\glimdra.ini, whatever the environment holds.
std::string OptionsFilePath();

}  // namespace glimdra::sdl
