#include "sdl/data_folders.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>

#include "platform/files.h"
#include "platform/game_path.h"

#ifndef GLIMDRA_SHARED_FROM_BIN
#define GLIMDRA_SHARED_FROM_BIN "../share/glimdra"
#endif

namespace glimdra::sdl {

namespace {

std::string ProgramFolder() {
  char* base = SDL_GetBasePath();
  if (!base) return {};
  const std::string folder = base;
  SDL_free(base);
  return folder;
}

// As the program always started: in the current folder when DATA is there,
// else in the program's own folder when DATA is beside it.
GameFolders ProgramFolders(const std::string& programFolder) {
  GameFolders here;
  if (PathExists(ResolveGamePath(here, "DATA")) || programFolder.empty()) return here;
  if (IsFolder(programFolder + "DATA")) here.Data = programFolder;
  return here;
}

}  // namespace

std::string SharedDataFolderFor(const std::string& programFolder, const std::string& relative) {
  if (programFolder.empty() || IsFolder(programFolder + "DATA")) return {};
  const std::string shared = programFolder + relative;
  return IsFolder(shared + "/DATA") ? shared : std::string{};
}

bool UserDataFolders(const std::string& folder, const std::string& sharedFolder, GameFolders& folders) {
  if (folder.empty()) return false;
  const bool separated = folder.back() == '/' || folder.back() == '\\';
  const std::string data = folder + (separated ? "" : "/") + "DATA";
  std::string error;
  if (!MakeFolder(data, 0755, error) || !IsFolder(data)) return false;
  folders = {folder, sharedFolder};
  return true;
}

GameFolders ChooseDataFolders() {
  const std::string programFolder = ProgramFolder();
#ifdef _WIN32
  // Windows keeps a program's folder read-only for its users, and players
  // unpack the game anywhere: the artwork stays beside glimdra.exe, the
  // settings go to %APPDATA%\glimdra, whose path the machine tag then names.
  const std::string shared = IsFolder(programFolder + "DATA") ? programFolder : std::string{};
#else
  const std::string shared = SharedDataFolderFor(programFolder, GLIMDRA_SHARED_FROM_BIN);
#endif
  if (shared.empty()) return ProgramFolders(programFolder);
  // The user's folder is $XDG_DATA_HOME/glimdra (SDL creates it; on Windows
  // %APPDATA%\glimdra). The settings file's machine tag then names that
  // folder, which is stable.
  char* pref = SDL_GetPrefPath("", "glimdra");
  const std::string userFolder = pref ? pref : "";
  SDL_free(pref);
  GameFolders folders;
  if (UserDataFolders(userFolder, shared, folders)) return folders;
  std::fprintf(stderr, "glimdra: cannot use the data folder '%s'; settings are not kept\n",
               userFolder.c_str());
  // The artwork is still found, through the shared folder, from wherever
  // the program was started.
  return {"", shared};
}

bool ChosenDataFolder(const std::string& folder, GameFolders& folders, std::string& why) {
  if (!IsFolder(folder)) {
    why = "'" + folder + "' is not a folder";
    return false;
  }
  const GameFolders chosen{folder, ""};
  if (!IsFolder(ResolveGamePath(chosen, "DATA"))) {
    why = "'" + folder + "' holds no DATA folder";
    return false;
  }
  folders = chosen;
  return true;
}

std::string OptionsFilePathFor(const char* configHome, const char* home) {
  std::string folder;
  if (configHome && configHome[0] == '/')
    folder = configHome;
  else if (home && home[0] == '/')
    folder = std::string(home) + "/.config";
  else
    return {};
  if (folder.back() != '/') folder += '/';
  return folder + "glimdra/glimdra.ini";
}

std::string OptionsFilePath() {
#ifdef _WIN32
  // In %APPDATA%\glimdra, the folder that holds the settings' DATA.
  char* pref = SDL_GetPrefPath("", "glimdra");
  const std::string folder = pref ? pref : "";
  SDL_free(pref);
  return folder.empty() ? folder : folder + "glimdra.ini";
#else
  return OptionsFilePathFor(std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME"));
#endif
}

}  // namespace glimdra::sdl
