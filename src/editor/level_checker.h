// The editor's V key: the level checker glimdra-levels, run as a program of
// its own, proves one level winnable or says why not.
#pragma once
#include <string>

#include "gamedata/level_pack.h"

namespace glimdra::editor {

// Runs the checker found in `programFolder` (the game's own folder, with its
// separator at the end) on a pack holding just `level`; its verdict in one
// line, or why it could not be run.
std::string CheckLevelWithProgram(const LevelText& level, const std::string& programFolder);

}  // namespace glimdra::editor
