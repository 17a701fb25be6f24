// ResetAllModules for the tests of gamedata: its modules and those below it.
#include "gamedata/gamedata_modules.h"
#include "support/test_support.h"

namespace glimdra::testing {

void ResetAllModules() {
  ReleaseInstalledUpToGfx();
  ResetModules(ModulesUpToGamedata());
}

}  // namespace glimdra::testing
