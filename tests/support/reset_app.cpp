// ResetAllModules for the tests of app and everything above it: the game's
// own reset, every module of the registry.
#include "app/module_reset.h"
#include "support/test_support.h"

namespace glimdra::testing {

void ResetAllModules() { glimdra::ResetAllModules(); }

}  // namespace glimdra::testing
