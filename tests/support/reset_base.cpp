// ResetAllModules for the tests of base: its modules and those below it.
#include "base/base_modules.h"
#include "base/window_host.h"
#include "platform/machine_facts.h"
#include "support/test_support.h"

namespace glimdra::testing {

void ResetAllModules() {
  SetHost(nullptr);
  SetMachineFactsSource({});
  ResetModules(ModulesUpToBase());
}

}  // namespace glimdra::testing
