// Only what no line of play can change is claimed here. Rotors carry cells
// (the exit too) around their ring, switches turn any cell ahead into floor
// and lifts carry the hero over holes, so a maze with any of them is left to
// the search. Without them holes stay holes, jump pads stay where they are,
// gaps may become bridges, portals never land on an exit, and the hero
// reaches an exit only by walking in from a neighbour, by jumping in from a
// pad two cells away in line, or by starting on it. A start over a hole is
// no verdict: a key held while the hero appears walks it off at once.
#include "plain_faults.h"

#include <cstdint>

#include "game/maze_rules.h"
#include "gamedata/level_letters.h"
#include "gamedata/levels.h"

namespace glimdra::levels {

namespace {

struct Maze {
  Grid floor;  // letters the game does not know, and missing ones, are holes
  int32_t startCol = 0;
  int32_t startRow = 0;
  int32_t exits = 0;
  bool changing = false;  // a rotor, a switch or a lift
};

Maze Read(const LevelText& level) {
  Maze maze;
  for (int32_t r = 1; r <= MazeSize; ++r) {
    const std::string& row = level.Rows[static_cast<size_t>(r - 1)];
    for (int32_t c = 1; c <= MazeSize; ++c) {
      const size_t at = static_cast<size_t>(2 * c - 2);
      const int32_t kind = at < row.size() ? FloorKindOfLetter(row[at]) : fkHole;
      maze.floor(c, r) = kind < 0 ? fkHole : kind;
      if (kind == fkExit) ++maze.exits;
      if (kind == fkRotor || kind == fkSwitch || kind == fkLift) maze.changing = true;
      if (at + 1 < row.size() && row[at + 1] == StartLetter && maze.startCol == 0) {
        maze.startCol = c;
        maze.startRow = r;
      }
    }
  }
  return maze;
}

bool CanEnter(const Maze& maze, int32_t col, int32_t row) {
  if (col == maze.startCol && row == maze.startRow) return true;
  constexpr int32_t Steps[4][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
  for (const auto& step : Steps) {
    const int32_t c = col + step[0];
    const int32_t r = row + step[1];
    if (!Grid::Inside(c, r)) continue;
    const bool start = c == maze.startCol && r == maze.startRow;
    if (start || maze.floor(c, r) != fkHole) return true;
    const int32_t jc = col + 2 * step[0];
    const int32_t jr = row + 2 * step[1];
    if (Grid::Inside(jc, jr) && maze.floor(jc, jr) == fkJump) return true;
  }
  return false;
}

}  // namespace

std::string PlainFault(const LevelText& level) {
  const Maze maze = Read(level);
  if (maze.exits == 0) return "no exit";
  if (maze.startCol == 0) return "no start";
  if (maze.changing) return {};
  for (int32_t r = 1; r <= MazeSize; ++r)
    for (int32_t c = 1; c <= MazeSize; ++c)
      if (maze.floor(c, r) == fkExit && CanEnter(maze, c, r)) return {};
  return maze.exits == 1 ? "the exit can never be reached: no floor next to it"
                         : "no exit can ever be reached: none has floor next to it";
}

}  // namespace glimdra::levels
