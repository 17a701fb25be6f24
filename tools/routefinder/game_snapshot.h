// A copy of every module the rules read or write during play (the registry's
// PlayModules()), so that a search can return to a position and try another
// key from it.
#pragma once
#include <cstdint>
#include <string>
#include <tuple>

#include "game/game_modules.h"

namespace glimdra::routes {

struct GameSnapshot {
  // In the order of PlayModules(); each module's type is its own, so
  // std::get<HeroUnit>(modules) is the hero.
  ModuleValues<decltype(PlayModules())> modules;
  const HeroUnit& Hero() const { return std::get<HeroUnit>(modules); }
  const LevelsUnit& Levels() const { return std::get<LevelsUnit>(modules); }
  const GameUnit& Game() const { return std::get<GameUnit>(modules); }
  uint32_t Seed() const { return std::get<decltype(RandSeed)>(modules); }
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
