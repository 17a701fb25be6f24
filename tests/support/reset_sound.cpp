// ResetAllModules for the tests of sound: its modules and those below it.
#include "base/window_host.h"
#include "platform/machine_facts.h"
#include "sound/audio_device.h"
#include "sound/sound.h"
#include "sound/sound_modules.h"
#include "support/test_support.h"

namespace glimdra::testing {

void ResetAllModules() {
  SetSoundObserver({});
  SetAudioDevice(nullptr);
  SetHost(nullptr);
  SetMachineFactsSource({});
  FreeSoundBank();
  ResetModules(ModulesUpToSound());
}

}  // namespace glimdra::testing
