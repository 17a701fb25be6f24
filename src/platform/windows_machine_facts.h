// The machine facts of a Windows system, for the settings file's tag.
#pragma once
#include "platform/machine_facts.h"

namespace glimdra {

// Only facts that stay put while Windows updates itself: the processor and
// memory layout, the computer name, the MachineGuid, the sizes of the Windows
// drive and of the current drive, and the current folder. The build number is
// left out.
MachineFacts ReadWindowsMachineFacts();

}  // namespace glimdra
