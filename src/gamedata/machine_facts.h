// Facts about this computer and the current folder, from which the settings
// file's machine tag is made. The platform supplies them; tests vary them.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

namespace glimdra {

struct MachineFacts {
  bool HaveSystem = false;  // the uname facts could be read
  std::string SystemName, Release, Version, Machine;
  uint64_t PageSize = 0;
  uint64_t Processors = 0;
  bool HaveHostName = false;
  std::string HostName;
  int64_t RootSize = -1;     // total bytes of the file system of "/", -1 unknown
  int64_t CurrentSize = -1;  // total bytes of the current folder's file system
  std::string CurrentDirectory;
};

// The facts of this machine, read through POSIX.
MachineFacts ReadPosixMachineFacts();

using MachineFactsSource = std::function<MachineFacts()>;
MachineFacts CurrentMachineFacts();
void SetMachineFactsSource(MachineFactsSource source);  // empty restores POSIX

}  // namespace glimdra
