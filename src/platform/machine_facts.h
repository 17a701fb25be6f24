// Facts about this computer and the current folder, from which the settings
// file's machine tag is made. The platform supplies them; tests vary them.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace glimdra {

// A plain record, so that each platform fills it from its own queries (on
// Windows: the system information, the computer name, the machine's GUID, the
// sizes of the drive Windows is installed on, whatever its letter, and of the
// current drive).
struct MachineFacts {
  bool HaveSystem = false;  // the system's name and kind could be read
  std::string SystemName;   // "Linux"
  std::string Machine;      // "x86_64"
  // The kernel's release and version change with every update; the tag
  // leaves them out. Release is kept for recognising files whose tag was
  // made by the earlier rule, which included it.
  std::string Release, Version;
  uint64_t PageSize = 0;
  uint64_t Processors = 0;        // configured, whether online or not
  uint64_t ProcessorsOnline = 0;  // only the earlier rule used it
  bool HaveHostName = false;
  std::string HostName;
  // The identity the system gives the machine once, at installation, and
  // keeps through every change of its disks, processors or name: the
  // systemd/D-Bus machine id on Linux, the MachineGuid on Windows.
  bool HaveMachineId = false;
  std::string MachineId;
  // The sizes and the host name were part of the tag before the machine id;
  // they are kept for recognising the files tagged that way.
  int64_t RootSize = -1;     // total bytes of "/" (Windows: of its own drive), -1 unknown
  int64_t CurrentSize = -1;  // total bytes of the current folder's file system
  std::string CurrentDirectory;
};

// The files that hold the machine id on Linux, in the order they are asked:
// systemd's, then D-Bus's older place for the same id.
extern const char* const MachineIdFiles[2];

// The machine id in the first of `files` that holds one: 32 hexadecimal
// digits, as written by systemd-machine-id-setup or dbus-uuidgen, with only
// a line end after them. An empty file, "uninitialized" (a first boot not yet
// finished) or anything else is no id. Empty when none has one.
std::string ReadMachineIdFrom(const std::vector<std::string>& files);

// The facts of this machine, read through POSIX.
MachineFacts ReadPosixMachineFacts();

using MachineFactsSource = std::function<MachineFacts()>;
MachineFacts CurrentMachineFacts();
void SetMachineFactsSource(MachineFactsSource source);  // empty restores the system's own

}  // namespace glimdra
