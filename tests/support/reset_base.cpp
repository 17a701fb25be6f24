// ResetAllModules for the tests of base: its modules and those below it.
#include "base/base_modules.h"
#include "support/test_support.h"

namespace glimdra::testing {

void ResetAllModules() {
  ReleaseInstalledUpToBase();
  ResetModules(ModulesUpToBase());
}

}  // namespace glimdra::testing
