/*
 * Carries level packs between disk and the game. Loading goes in stages: the file's bytes become a
 * PackReadResult even if the pack has errors, loading for play turns such a result down, and only
 * a pack that passes reaches UseLevelPack. Saving turns the levels into text and replaces the file
 * with it in one step.
 */
#include "gamedata/level_pack_file.h"

#include <utility>

#include "gamedata/levels.h"
#include "platform/atomic_file.h"
#include "platform/files.h"

namespace glimdra {

bool ReadLevelPackFile(const std::string& path, PackReadResult& result, std::string& error, bool* missing,
                       bool keepFaultyLevels, std::string* bytes) {
  if (missing) *missing = false;
  FileRead read = ReadWholeFile(path, MaxPackFileSize);
  // Tested before Ok, so that an oversized file gets its own message and not the one for an
  // unreadable file.
  if (read.TooLarge) {
    error =
        path + ": larger than " + std::to_string(MaxPackFileSize / (1024 * 1024)) + " MB, not a level pack";
    return false;
  }
  if (!read.Ok) {
    if (missing) *missing = read.Missing;
    error = path + (IsFolder(path) ? ": is a folder, not a level pack"
                                   : ": cannot be read (" + FailureReason(read.Error) + ")");
    return false;
  }
  result = ReadLevelPack(read.Bytes, keepFaultyLevels);
  // Moved out only after ReadLevelPack has used the bytes; the other order would parse an emptied
  // buffer.
  if (bytes) *bytes = std::move(read.Bytes);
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
  if (!result.Ok()) return false;
  // Reached only without errors, so a failed load leaves the caller's `levels` as they were.
  levels = std::move(result.Levels);
  return true;
}

bool PlayLevelPackFile(const std::string& path, std::string& report) {
  std::vector<LevelText> levels;
  // Returning here keeps the levels already in use.
  if (!LoadLevelPackForPlay(path, levels, report)) return false;
  UseLevelPack(std::move(levels), PackSettingsFileName(path), EarlierPackSettingsFileName(path));
  return true;
}

bool SaveLevelPackFile(const std::string& path, const std::vector<LevelText>& levels, std::string& error,
                       const PackFrame* frame) {
  return SaveLevelPackText(path, WriteLevelPack(levels, frame), error);
}

bool SaveLevelPackText(const std::string& path, const std::string& text, std::string& error) {
  std::string failure;
  if (!ReplaceFileAtomically(path, std::vector<uint8_t>(text.begin(), text.end()), failure)) {
    error = path + ": cannot be written (" + FailureReason(failure) + ")";
    return false;
  }
  return true;
}

}  // namespace glimdra
