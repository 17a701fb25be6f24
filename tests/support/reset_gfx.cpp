// ResetAllModules for the tests of gfx: its modules and those below it.
#include "gfx/gfx_modules.h"
#include "support/test_support.h"

namespace glimdra::testing {

void ResetAllModules() {
  ReleaseInstalledUpToGfx();
  ResetModules(ModulesUpToGfx());
}

}  // namespace glimdra::testing
