// A copy of every module record the rules read or write during play, so that
// a search can return to a position and try another key from it.
#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "game/game.h"
#include "game/level_slide.h"
#include "game/maze_rules.h"
#include "game/playfield.h"
#include "gamedata/levels.h"

namespace glimdra::routes {

struct GameSnapshot {
  GameUnit game;
  HeroUnit hero;
  PlayfieldUnit playfield;
  SlideUnit slide;
  LevelsUnit levels;
  std::array<uint8_t, 256> keys{};
  uint32_t seed = 0;
};

GameSnapshot CaptureGame();
void RestoreGame(const GameSnapshot& snapshot);

// The part of a snapshot that decides what play can still do: the hero, both
// grids, the level clock and the tick parity (rotors and switches act on even
// ticks). Score and pictures are left out. With `withRandom` the generator's
// seed is part of it too, which only portals need. Items are left out, or
// with `playOnly` only keys and clocks, the items that change play; it also
// drops the last direction in a maze without switches.
std::string PlayKey(const GameSnapshot& snapshot, bool withRandom, bool withItems = true,
                    bool playOnly = false);

}  // namespace glimdra::routes
