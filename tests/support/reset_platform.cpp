// ResetAllModules for the tests of platform: its modules and those below it.
#include "platform/machine_facts.h"
#include "support/test_support.h"

namespace glimdra::testing {

void ResetAllModules() { SetMachineFactsSource({}); }

}  // namespace glimdra::testing
