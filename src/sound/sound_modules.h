// The modules up to the sound layer (see base/base_modules.h).
#pragma once
#include <tuple>

#include "base/base_modules.h"
#include "sound/sound.h"

namespace glimdra {

inline auto ModulesUpToSound() { return std::tuple_cat(ModulesUpToBase(), std::tie(Sound)); }

}  // namespace glimdra
