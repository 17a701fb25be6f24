// The modules up to the sound layer (see base/base_modules.h).
#pragma once
#include <tuple>

#include "base/base_modules.h"
#include "sound/audio_device.h"
#include "sound/sound.h"

namespace glimdra {

inline auto ModulesUpToSound() { return std::tuple_cat(ModulesUpToBase(), std::tie(Sound)); }

// The sound observer and the audio device let go, and the sound bank freed.
inline void ReleaseInstalledUpToSound() {
  SetSoundObserver({});
  SetAudioDevice(nullptr);
  ReleaseInstalledUpToBase();
  FreeSoundBank();
}

}  // namespace glimdra
