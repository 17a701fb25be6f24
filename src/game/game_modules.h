// The modules up to the rules layer (see base/base_modules.h), and the part
// of them that play reads and writes.
#pragma once
#include <tuple>

#include "base/key_array.h"
#include "base/random.h"
#include "game/game.h"
#include "game/level_slide.h"
#include "game/maze_rules.h"
#include "game/menu.h"
#include "game/playfield.h"
#include "gamedata/gamedata_modules.h"
#include "gamedata/levels.h"

namespace glimdra {

inline auto ModulesUpToGame() {
  return std::tuple_cat(ModulesUpToGamedata(), std::tie(Game, Hero, Playfield, Slide, Menu));
}

// What a tick of play reads and writes: the hero, the maze and its clock, the
// keys held and the generator. A route search goes back to a position by
// copying these alone (the pictures, the sound bank and the settings stay as
// they are, and copying them at every step would cost the search its speed).
inline auto PlayModules() { return std::tie(Game, Hero, Playfield, Slide, Levels, KeyArray, RandSeed); }

}  // namespace glimdra
