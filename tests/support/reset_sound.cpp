// ResetAllModules for the tests of sound: its modules and those below it.
#include "sound/sound_modules.h"
#include "support/test_support.h"

namespace glimdra::testing {

void ResetAllModules() {
  ReleaseInstalledUpToSound();
  ResetModules(ModulesUpToSound());
}

}  // namespace glimdra::testing
