// The machine facts of a POSIX system (Windows reads its own, in
// windows_machine_facts.cpp), and the switchable source tests use.
#include "platform/machine_facts.h"

#include "platform/files.h"
#ifdef _WIN32
#include "platform/windows_machine_facts.h"
#else
#include <sys/statvfs.h>
#include <sys/utsname.h>
#include <unistd.h>
#endif

#include <array>
#include <cctype>
#include <utility>

namespace glimdra {

namespace {

// Not in the module registry (platform has no modules): where the facts of
// the machine come from is the process's, the system itself unless a test
// or the replay tool installs another (ResetAllModules puts the system back).
MachineFactsSource& InstalledSource() {
  static MachineFactsSource source;
  return source;
}

#ifdef _WIN32
MachineFacts ReadSystemMachineFacts() { return ReadWindowsMachineFacts(); }
#else
MachineFacts ReadSystemMachineFacts() { return ReadPosixMachineFacts(); }

// sysconf's -1 becomes 0, the same value the record holds before it is filled.
uint64_t SystemCount(int name) {
  const long value = sysconf(name);
  return value < 0 ? 0 : static_cast<uint64_t>(value);
}

int64_t FileSystemSize(const char* path) {
  struct statvfs info {};
  if (statvfs(path, &info) != 0) return -1;
  // f_blocks counts units of f_frsize, not of f_bsize: 1000 blocks of 4096 give 4096000 bytes.
  // Both are widened first so that the product is not cut to 32 bits.
  return static_cast<int64_t>(static_cast<uint64_t>(info.f_blocks) * static_cast<uint64_t>(info.f_frsize));
}

#endif

// Whether `text` is a machine id: 32 lowercase hexadecimal digits. Anything
// else, including the word "uninitialized" a first boot leaves, is not one.
bool IsMachineId(const std::string& text) {
  if (text.size() != 32) return false;
  for (char c : text)
    if (!std::isdigit(static_cast<unsigned char>(c)) && (c < 'a' || c > 'f')) return false;
  return true;
}

}  // namespace

const char* const MachineIdFiles[2] = {"/etc/machine-id", "/var/lib/dbus/machine-id"};

std::string ReadMachineIdFrom(const std::vector<std::string>& files) {
  for (const std::string& file : files) {
    // Only a plain file of an id's length is read: a FIFO or a device put
    // there would block or never end.
    const FileRead read = ReadWholeFile(file, 64);
    if (!read.Ok) continue;
    std::string text = read.Bytes;
    if (!text.empty() && text.back() == '\n') text.pop_back();
    if (IsMachineId(text)) return text;
  }
  return {};
}

#ifndef _WIN32
MachineFacts ReadPosixMachineFacts() {
  MachineFacts facts;
  struct utsname names {};
  if (uname(&names) == 0) {
    facts.HaveSystem = true;
    facts.SystemName = names.sysname;
    facts.Release = names.release;
    facts.Version = names.version;
    facts.Machine = names.machine;
  }
  facts.PageSize = SystemCount(_SC_PAGESIZE);
  facts.Processors = SystemCount(_SC_NPROCESSORS_CONF);
  facts.ProcessorsOnline = SystemCount(_SC_NPROCESSORS_ONLN);
  std::array<char, 256> host{};
  if (gethostname(host.data(), host.size() - 1) == 0) {
    facts.HaveHostName = true;
    facts.HostName = host.data();
  }
  facts.MachineId = ReadMachineIdFrom({MachineIdFiles[0], MachineIdFiles[1]});
  facts.HaveMachineId = !facts.MachineId.empty();
  facts.RootSize = FileSystemSize("/");
  facts.CurrentSize = FileSystemSize(".");
  std::array<char, 4096> directory{};
  if (getcwd(directory.data(), directory.size())) facts.CurrentDirectory = directory.data();
  return facts;
}
#endif

MachineFacts CurrentMachineFacts() {
  const MachineFactsSource& source = InstalledSource();
  // Nothing is cached; each call asks the source or the system again.
  return source ? source() : ReadSystemMachineFacts();
}

void SetMachineFactsSource(MachineFactsSource source) { InstalledSource() = std::move(source); }

}  // namespace glimdra
