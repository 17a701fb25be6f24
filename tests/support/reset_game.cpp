// ResetAllModules for the tests of game and of editor (which has no modules
// of its own): the modules of game and those below it.
#include "game/game_modules.h"
#include "support/test_support.h"

namespace glimdra::testing {

void ResetAllModules() {
  ReleaseInstalledUpToGfx();
  ResetModules(ModulesUpToGame());
}

}  // namespace glimdra::testing
