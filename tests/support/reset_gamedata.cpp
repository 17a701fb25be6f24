// ResetAllModules for the tests of gamedata: its modules and those below it.
#include "base/window_host.h"
#include "gamedata/gamedata_modules.h"
#include "gfx/game_graphics.h"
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
  ResetModules(ModulesUpToGamedata());
}

}  // namespace glimdra::testing
