#include "platform/user_folders.h"

#include <cstdlib>
#include <sstream>

#include "platform/files.h"
#include "platform/posix_calls.h"

#ifdef _WIN32
#include <shlobj.h>
#include <windows.h>
#endif

namespace glimdra {

namespace {

std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

// The value of one line `XDG_PICTURES_DIR="$HOME/Pictures"`, with $HOME
// expanded; empty when the line is not that key.
std::string PicturesLineValue(const std::string& line, const std::string& home) {
  const std::string key = "XDG_PICTURES_DIR=";
  size_t start = line.find_first_not_of(" \t");
  if (start == std::string::npos || line.compare(start, key.size(), key) != 0) return {};
  std::string value = line.substr(start + key.size());
  while (!value.empty() && (value.back() == ' ' || value.back() == '\t' || value.back() == '\r'))
    value.pop_back();
  if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
    value = value.substr(1, value.size() - 2);
  if (value.compare(0, 5, "$HOME") == 0) value = home + value.substr(5);
  // Only absolute folders count; the file's own rule.
  return !value.empty() && value[0] == '/' ? value : std::string{};
}

}  // namespace

void IgnoreRelativeXdgFolders() {
#ifndef _WIN32
  for (const char* name : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_STATE_HOME", "XDG_CACHE_HOME",
                           "XDG_RUNTIME_DIR", "XDG_PICTURES_DIR"}) {
    const char* value = std::getenv(name);
    if (value && value[0] != '/') unsetenv(name);
  }
  for (const char* name : {"XDG_DATA_DIRS", "XDG_CONFIG_DIRS"}) {
    const char* value = std::getenv(name);
    if (!value) continue;
    std::string kept;
    std::istringstream entries(value);
    for (std::string entry; std::getline(entries, entry, ':');)
      if (!entry.empty() && entry[0] == '/') kept += (kept.empty() ? "" : ":") + entry;
    if (kept.empty())
      unsetenv(name);
    else if (kept != value)
      setenv(name, kept.c_str(), 1);
  }
#endif
}

std::string PicturesFolderFrom(const std::string& home, const char* environmentValue,
                               const std::string& userDirsText) {
  if (environmentValue && environmentValue[0] == '/') return environmentValue;
  std::istringstream lines(userDirsText);
  std::string line, found;
  // The last assignment wins, as when the file is sourced by a shell.
  while (std::getline(lines, line)) {
    const std::string value = PicturesLineValue(line, home);
    if (!value.empty()) found = value;
  }
  return found.empty() ? home + "/Pictures" : found;
}

std::string PicturesFolder() {
#ifdef _WIN32
  // The same variable as on Linux picks another folder; otherwise the
  // user's Pictures folder wherever Windows keeps it.
  const std::string chosen = Environment("XDG_PICTURES_DIR");
  if (!chosen.empty()) return chosen;
  PWSTR known = nullptr;
  std::string folder;
  if (SHGetKnownFolderPath(FOLDERID_Pictures, 0, nullptr, &known) == S_OK) {
    const int size = WideCharToMultiByte(CP_UTF8, 0, known, -1, nullptr, 0, nullptr, nullptr);
    if (size > 1) {
      folder.resize(static_cast<size_t>(size));
      WideCharToMultiByte(CP_UTF8, 0, known, -1, folder.data(), size, nullptr, nullptr);
      folder.pop_back();
    }
  }
  CoTaskMemFree(known);
  return folder;
#else
  const std::string home = Environment("HOME");
  std::string config = Environment("XDG_CONFIG_HOME");
  if (config.empty() || config[0] != '/') config = home + "/.config";
  // Most desktops have the file; without it the default folder serves.
  const FileRead userDirs = ReadWholeFile(config + "/user-dirs.dirs");
  return PicturesFolderFrom(home, std::getenv("XDG_PICTURES_DIR"), userDirs.Bytes);
#endif
}

}  // namespace glimdra
