// The game's modules, each one global state struct, listed once. Reset and
// the snapshots walk this one list, so a module added here is put back,
// saved and loaded with all the others, and one left out of it is left out
// of all three alike.
#pragma once
#include <tuple>
#include <type_traits>

#include "app/form.h"
#include "base/key_array.h"
#include "base/random.h"
#include "game/game.h"
#include "game/level_slide.h"
#include "game/maze_rules.h"
#include "game/menu.h"
#include "game/playfield.h"
#include "gamedata/levels.h"
#include "gamedata/settings.h"
#include "gfx/dissolve.h"
#include "gfx/game_graphics.h"
#include "sound/sound.h"

namespace glimdra {

// The live modules. Each is reset to its value-initialised state (the
// state it has when the program is loaded), saved by copying it and loaded
// by copying it back. The level set is the run's configuration, not a
// module: it is chosen before the game starts and stays.
inline auto GameModules() {
  return std::tie(GGraph, Sound, Settings, Levels, Game, Hero, Playfield, Slide, Menu, GlimdraForm, GLEFX,
                  KeyArray, RandSeed);
}

namespace module_registry_detail {
template <typename... Modules>
std::tuple<std::remove_reference_t<Modules>...> ValuesOf(const std::tuple<Modules...>&);
}  // namespace module_registry_detail

// A copy of every module, in the order of GameModules().
using GameModuleValues = decltype(module_registry_detail::ValuesOf(GameModules()));

}  // namespace glimdra
