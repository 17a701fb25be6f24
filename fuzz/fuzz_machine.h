// The machine the settings fuzzers pretend to run on, so that the seed files
// made for them carry a tag their reader accepts.
#pragma once
#include "platform/machine_facts.h"

namespace glimdra::fuzzing {

inline void PretendFuzzMachine() {
  MachineFacts facts;
  facts.PageSize = 4096;
  facts.Processors = 2;
  facts.CurrentDirectory = "/fuzz";
  SetMachineFactsSource([facts] { return facts; });
}

}  // namespace glimdra::fuzzing
