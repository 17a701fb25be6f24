// Level pack files on disk: reading one whole, and saving one so that a
// crash or a full disk never leaves half a pack behind.
#pragma once
#include <string>
#include <vector>

#include "gamedata/level_pack.h"

namespace glimdra {

// Larger files are refused before they are read: a full pack of 99 levels
// with generous comments is far smaller.
constexpr size_t MaxPackFileSize = 4 * 1024 * 1024;

// Reads and checks the pack in `path`. False when the file cannot be read or
// is too large (`error` names the file and says why; `missing` tells whether
// nothing at all is there); otherwise true with the reader's result, which
// may still hold errors (and its faulty levels, when `keepFaultyLevels` asks
// for them; see ReadLevelPack). `bytes`, when given, gets the file as read.
bool ReadLevelPackFile(const std::string& path, PackReadResult& result, std::string& error,
                       bool* missing = nullptr, bool keepFaultyLevels = false, std::string* bytes = nullptr);

// Reads a pack for play: true with its levels when it loads without errors;
// otherwise false with every message ("FILE:LINE: ...") in `report`.
// Warnings of a pack that loads are in `report` too.
bool LoadLevelPackForPlay(const std::string& path, std::vector<LevelText>& levels, std::string& report);

// Loads the pack for play and puts it in use, with its own Best Players file
// named after it (see UseLevelPack). False when it does not load; `report`
// holds the messages either way.
bool PlayLevelPackFile(const std::string& path, std::string& report);

// Writes the pack to a temporary file beside `path`, flushes it and renames
// it over `path`; with the author's `frame` as it was read (see
// WriteLevelPack).
bool SaveLevelPackFile(const std::string& path, const std::vector<LevelText>& levels, std::string& error,
                       const PackFrame* frame = nullptr);
// The same for a pack's whole text, as WriteLevelPack made it.
bool SaveLevelPackText(const std::string& path, const std::string& text, std::string& error);

}  // namespace glimdra
