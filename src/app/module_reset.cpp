#include "app/module_reset.h"

#include "app/module_registry.h"
#include "base/window_host.h"
#include "gfx/game_graphics.h"
#include "platform/machine_facts.h"
#include "sound/audio_device.h"
#include "sound/sound.h"

namespace glimdra {

void ResetAllModules() {
  SetSoundObserver({});
  SetAudioDevice(nullptr);
  SetHost(nullptr);
  SetMachineFactsSource({});
  ReleaseGameAssets();  // also frees the sound bank
  ResetModules(GameModules());
}

}  // namespace glimdra
