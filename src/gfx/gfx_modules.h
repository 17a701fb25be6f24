// The modules up to the pictures layer (see base/base_modules.h).
#pragma once
#include <tuple>

#include "gfx/dissolve.h"
#include "gfx/game_graphics.h"
#include "sound/sound_modules.h"

namespace glimdra {

inline auto ModulesUpToGfx() { return std::tuple_cat(ModulesUpToSound(), std::tie(GGraph, GLEFX)); }

// The artwork freed too. Nothing above this layer installs anything.
inline void ReleaseInstalledUpToGfx() {
  ReleaseInstalledUpToSound();
  ReleaseGameAssets();
}

}  // namespace glimdra
