/*
 * Moves level packs between disk and memory, leaving the text format to ReadLevelPack and
 * WriteLevelPack. Loading for play builds on the plain read and turns a pack with errors into a
 * failure, while the plain read still returns true for one. Play then hands the loaded levels to
 * the shared LevelSet, which stays as it was when loading fails.
 */
#include "gamedata/level_pack_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>

#include "gamedata/levels.h"
#include "platform/atomic_file.h"
#include "platform/files.h"

namespace glimdra {

bool ReadLevelPackFile(const std::string& path, PackReadResult& result, std::string& error, bool* missing,
                       bool keepFaultyLevels) {
  if (missing) *missing = false;
  // A folder opens as a file here and then reads as nothing at all.
  if (IsFolder(path)) {
    error = path + ": is a folder, not a level pack";
    return false;
  }
  // Binary mode keeps "\r\n" as stored, since the pack's frame records its line ends.
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    // Copied at once, because later library calls may change errno.
    const int reason = errno;
    if (missing) *missing = reason == ENOENT;
    error = path + ": cannot be read (" + std::strerror(reason) + ")";
    return false;
  }
  std::string text;
  char buffer[65536];
  // The last, short block makes read() fail but still counts: 70000 bytes arrive as 65536, then
  // 4464.
  while (in.read(buffer, sizeof(buffer)) || in.gcount() > 0) {
    text.append(buffer, static_cast<size_t>(in.gcount()));
    // Checked per block, so text outgrows the limit by at most one buffer; exactly 4 MB passes.
    if (text.size() > MaxPackFileSize) {
      error =
          path + ": larger than " + std::to_string(MaxPackFileSize / (1024 * 1024)) + " MB, not a level pack";
      return false;
    }
  }
  if (in.bad()) {
    error = path + ": cannot be read (" + std::strerror(errno) + ")";
    return false;
  }
  result = ReadLevelPack(text, keepFaultyLevels);
  return true;
}

bool LoadLevelPackForPlay(const std::string& path, std::vector<LevelText>& levels, std::string& report) {
  PackReadResult result;
  std::string error;
  if (!ReadLevelPackFile(path, result, error)) {
    report = error + "\n";
    return false;
  }
  report = result.Report(path);
  // The report is already filled; the caller's levels stay untouched.
  if (!result.Ok()) return false;
  levels = std::move(result.Levels);
  return true;
}

bool PlayLevelPackFile(const std::string& path, std::string& report) {
  std::vector<LevelText> levels;
  if (!LoadLevelPackForPlay(path, levels, report)) return false;
  UseLevelPack(std::move(levels), PackSettingsFileName(path), EarlierPackSettingsFileName(path));
  return true;
}

bool SaveLevelPackFile(const std::string& path, const std::vector<LevelText>& levels, std::string& error,
                       const PackFrame* frame) {
  const std::string text = WriteLevelPack(levels, frame);
  std::string failure;
  if (!ReplaceFileAtomically(path, std::vector<uint8_t>(text.begin(), text.end()), failure)) {
    error = path + ": cannot be written (" + std::strerror(errno) + ")";
    return false;
  }
  return true;
}

}  // namespace glimdra
