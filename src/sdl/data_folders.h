// Where the game finds its artwork and keeps its settings. Run from its build
// folder (or any folder with DATA beside the program) it works in that
// folder as it always did. Installed, DATA lives in <prefix>/share/glimdra
// and is read-only, so the game works in the user's data folder and reads
// the artwork from the shared folder. On Windows the artwork stays in DATA
// beside glimdra.exe and the game works in %APPDATA%\glimdra.
#pragma once
#include <string>

namespace glimdra::sdl {

// The installed shared data folder for a program in `programFolder` (ending
// in '/'): <programFolder>/<relative>, when it holds DATA and the program
// has no DATA of its own beside it; otherwise empty.
std::string SharedDataFolderFor(const std::string& programFolder, const std::string& relative);

// Makes `folder` (created if missing, with DATA/ inside) the current
// folder and reads artwork that is not there from `sharedFolder`.
bool UseUserDataFolder(const std::string& folder, const std::string& sharedFolder);

// Chooses and enters the folders for this run; complains on stderr only.
void EnterDataFolders();

// --data DIR: makes DIR, which must hold DATA, the current folder. False
// with `why` otherwise.
bool EnterChosenDataFolder(const std::string& folder, std::string& why);

// The player's options file: $XDG_CONFIG_HOME/glimdra/glimdra.ini, or
// $HOME/.config/glimdra/glimdra.ini when XDG_CONFIG_HOME is unset, empty or
// not absolute; empty when neither is known.
std::string OptionsFilePathFor(const char* configHome, const char* home);
// The options file of this system: the path above, or on Windows
// %APPDATA%\glimdra\glimdra.ini, whatever the environment holds.
std::string OptionsFilePath();

}  // namespace glimdra::sdl
