// The nine built-in mazes and the grids the game plays on.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "gamedata/level_pack.h"

namespace glimdra {

constexpr int32_t MazeSize = 10;

// A 10 x 10 grid of cells addressed by column and row, both 1..10, stored row
// by row.
struct Grid {
  std::array<int32_t, MazeSize * MazeSize> Cells{};

  static bool Inside(int32_t col, int32_t row) {
    return col >= 1 && col <= MazeSize && row >= 1 && row <= MazeSize;
  }
  int32_t& operator()(int32_t col, int32_t row) { return Cells[Index(col, row)]; }
  int32_t operator()(int32_t col, int32_t row) const { return Cells[Index(col, row)]; }
  void Fill(int32_t value) { Cells.fill(value); }
  bool operator==(const Grid& other) const { return Cells == other.Cells; }

 private:
  static size_t Index(int32_t col, int32_t row) {
    return static_cast<size_t>((row - 1) * MazeSize + (col - 1));
  }
};

struct LevelsUnit {
  int32_t LevelNo = 1;
  std::string LevelName;
  int32_t FloorStyle = 0;
  int32_t TimeLimit = 0;
  int32_t StartCol = 1;
  int32_t StartRow = 1;
  Grid Floor;
  Grid Items;
  // Counters and the saved friends live here with the level.
  int32_t LevelTicks = 0;
  int32_t AnimTicks = 0;
  int32_t BlinkTicks = 0;
  int32_t Saved = 0;
  // The finished maze that the level slide moves out.
  int32_t PrevFloorStyle = 0;
  Grid PrevFloor;
  Grid PrevItems;
};
extern LevelsUnit Levels;

constexpr int32_t LevelCount = 9;
constexpr int32_t LevelTableSize = 109;
extern const char* const LevelTable[LevelTableSize];

// The levels the game plays: the nine built-in ones, or a player's pack.
// This is configuration of the run, chosen before the game starts, so
// resetting the game's modules leaves it alone.
struct LevelSetUnit {
  std::vector<LevelText> Pack;  // empty: the built-in table
  std::string SettingsFile;     // where the pack's Best Players are kept
  // Where packs kept them before each pack had a table of its own (named
  // after the pack's file alone): read to start the table, never written.
  std::string EarlierSettingsFile;
};
extern LevelSetUnit LevelSet;

// Plays `levels` (checked by the pack reader) and keeps the Best Players in
// the game file `settingsFile`; an empty list goes back to the built-in nine.
void UseLevelPack(std::vector<LevelText> levels, std::string settingsFile,
                  std::string earlierSettingsFile = {});
int32_t PlayableLevelCount();

// The settings file of a pack read from `packPath`: beside the game's own,
// named after the pack's file so that each pack has its own table.
std::string PackSettingsFileName(const std::string& packPath);
// The name the same pack's table had before: "DATA\pack-STEM.cfg".
std::string EarlierPackSettingsFileName(const std::string& packPath);

// Loads level Levels.LevelNo (clamped to the levels in play and stored back)
// into the level variables and both grids, and sets LevelTicks to 0.
void LoadLevel();

}  // namespace glimdra
