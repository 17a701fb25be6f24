// The modules up to the game data layer (see base/base_modules.h). The level
// set is the run's configuration, not a module: it is chosen before the game
// starts and stays.
#pragma once
#include <tuple>

#include "gamedata/levels.h"
#include "gamedata/settings.h"
#include "gfx/gfx_modules.h"

namespace glimdra {

inline auto ModulesUpToGamedata() { return std::tuple_cat(ModulesUpToGfx(), std::tie(Settings, Levels)); }

}  // namespace glimdra
