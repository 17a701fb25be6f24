// ResetAllModules for the tests of gfx: its modules and those below it.
#include "base/window_host.h"
#include "gfx/game_graphics.h"
#include "gfx/gfx_modules.h"
#include "platform/machine_facts.h"
#include "sound/audio_device.h"
#include "sound/sound.h"
#include "support/test_support.h"

namespace glimdra::testing {

void ResetAllModules() {
  SetSoundObserver({});
  SetAudioDevice(nullptr);
  SetHost(nullptr);
  SetMachineFactsSource({});
  ReleaseGameAssets();  // also frees the sound bank
  ResetModules(ModulesUpToGfx());
}

}  // namespace glimdra::testing
