// The game's modules, each one global state struct, listed once: each layer
// lists its own (base/base_modules.h and the lists above it) and this joins
// them with the form's. Reset and the snapshots walk this one list, so a
// module added to its layer's list is put back, saved and loaded with all the
// others, and one left out of it is left out of all three alike.
#pragma once
#include <tuple>

#include "app/form.h"
#include "game/game_modules.h"

namespace glimdra {

// The live modules. Each is reset to its value-initialised state (the
// state it has when the program is loaded), saved by copying it and loaded
// by copying it back.
inline auto GameModules() { return std::tuple_cat(ModulesUpToGame(), std::tie(GlimdraForm)); }

// A copy of every module, in the order of GameModules().
using GameModuleValues = ModuleValues<decltype(GameModules())>;

}  // namespace glimdra
