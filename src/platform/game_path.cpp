#include "platform/game_path.h"

#include <dirent.h>
#include <strings.h>

#include <vector>

#include "platform/files.h"

namespace glimdra {

namespace {

// Empty parts are dropped, so doubled or trailing separators do no harm.
std::vector<std::string> SplitParts(const std::string& name) {
  std::vector<std::string> parts;
  std::string part;
  for (char ch : name) {
    if (ch == '\\' || ch == '/') {
      if (!part.empty()) parts.push_back(part);
      part.clear();
    } else {
      part += ch;
    }
  }
  if (!part.empty()) parts.push_back(part);
  return parts;
}

// The entry of folder `dir` whose name equals `part` ignoring case; an exact
// match wins over one that differs only in case.
std::string MatchEntry(const std::string& dir, const std::string& part) {
  DIR* handle = opendir(dir.c_str());
  // A folder that cannot be opened leaves the part as given, so everything below a missing folder
  // keeps its spelling.
  if (!handle) return part;
  std::string found = part;
  while (dirent* entry = readdir(handle)) {
    const std::string entryName = entry->d_name;
    if (entryName == part) {
      found = entryName;
      break;
    }
    // The search goes on in case an exact match follows; among several that differ in case, the
    // last one listed wins.
    if (strcasecmp(entryName.c_str(), part.c_str()) == 0) found = entryName;
  }
  closedir(handle);
  return found;
}

// The parts matched one by one under `base` ("" for the current folder).
std::string ResolveUnder(const std::string& base, const std::vector<std::string>& parts) {
  std::string path;
  for (const std::string& part : parts) {
    const std::string dir = path.empty() ? (base.empty() ? "." : base) : path;
    const std::string actual = MatchEntry(dir, part);
    // With no base and a folder "data" on disk, "DATA" and "one.cfg" give "data", then
    // "data/one.cfg".
    path = path.empty() ? (base.empty() ? actual : base + "/" + actual) : path + "/" + actual;
  }
  return path;
}

// "dir/" and "dir" are one folder; the paths made under it get one separator.
std::string WithoutEndSeparator(std::string folder) {
  while (folder.size() > 1 && (folder.back() == '/' || folder.back() == '\\') &&
         folder[folder.size() - 2] != ':')
    folder.pop_back();
  return folder;
}

}  // namespace

std::string ResolveGamePath(const GameFolders& folders, const std::string& gameName) {
  if (gameName.empty() || gameName[0] == '/' || gameName[0] == '\\') return {};
  if (gameName.size() >= 2 && gameName[1] == ':') return {};  // a drive letter
  const std::vector<std::string> parts = SplitParts(gameName);
  if (parts.empty()) return {};
  for (const std::string& part : parts)
    if (part == "." || part == "..") return {};
  const std::string path = ResolveUnder(WithoutEndSeparator(folders.Data), parts);
  if (folders.Shared.empty() || PathExists(path)) return path;
  const std::string shared = ResolveUnder(WithoutEndSeparator(folders.Shared), parts);
  return PathExists(shared) ? shared : path;
}

}  // namespace glimdra
