// Being written: placeholder so the tree links.
#include "gamedata/machine_facts.h"

namespace glimdra {

MachineFacts ReadPosixMachineFacts() { return {}; }
MachineFacts CurrentMachineFacts() { return {}; }
void SetMachineFactsSource(MachineFactsSource) {}

}  // namespace glimdra
