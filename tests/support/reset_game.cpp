// ResetAllModules for the tests of game and of editor (which has no modules
// of its own): the modules of game and those below it.
#include "base/window_host.h"
#include "game/game_modules.h"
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
  ResetModules(ModulesUpToGame());
}

}  // namespace glimdra::testing
