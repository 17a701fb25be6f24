#include "platform/windows_machine_facts.h"

#include <windows.h>

#include <string>
#include <vector>

#include "platform/windows_text.h"

namespace glimdra {

namespace {

std::string Utf8(const wchar_t* text, int length) {
  // WideCharToMultiByte fails on length 0 and takes -1 to mean terminated text, so neither may
  // reach it.
  if (length <= 0) return {};
  const int size = WideCharToMultiByte(CP_UTF8, 0, text, length, nullptr, 0, nullptr, nullptr);
  std::string result(static_cast<size_t>(size), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text, length, result.data(), size, nullptr, nullptr);
  return result;
}

const char* ArchitectureName(WORD architecture) {
  switch (architecture) {
    case PROCESSOR_ARCHITECTURE_AMD64: return "x86_64";
    case PROCESSOR_ARCHITECTURE_INTEL: return "x86";
    case PROCESSOR_ARCHITECTURE_ARM64: return "aarch64";
    case PROCESSOR_ARCHITECTURE_ARM: return "arm";
    default: return "unknown";
  }
}

// Total bytes of the drive that holds `path` ("C:\\", "D:\\dir\\"), -1 unknown.
int64_t DriveSize(const std::wstring& path) {
  ULARGE_INTEGER total{};
  if (!GetDiskFreeSpaceExW(path.c_str(), nullptr, &total, nullptr)) return -1;
  return static_cast<int64_t>(total.QuadPart);
}

// "C:\\" for "C:\\Windows"; a network path keeps its share.
std::wstring DriveRoot(const std::wstring& path) {
  // Two more than the path leaves room for an added trailing backslash and the terminator: "C:"
  // becomes "C:\" here.
  std::vector<wchar_t> root(path.size() + 2);
  if (!GetVolumePathNameW(path.c_str(), root.data(), static_cast<DWORD>(root.size()))) return path;
  return root.data();
}

// The folder's full path as GetCurrentDirectoryW named it once the game had
// entered it: no separator at the end but after a drive ("C:\\"), so that a
// table made then stays its own.
std::wstring FullFolder(const std::string& folder) {
  const std::wstring name = folder.empty() ? std::wstring(L".") : Wide(folder);
  const DWORD size = GetFullPathNameW(name.c_str(), 0, nullptr, nullptr);
  if (size == 0) return {};
  std::wstring full(size, L'\0');
  const DWORD length = GetFullPathNameW(name.c_str(), size, full.data(), nullptr);
  full.resize(length < size ? length : 0);
  while (full.size() > 3 && (full.back() == L'\\' || full.back() == L'/')) full.pop_back();
  return full;
}

std::wstring WindowsFolder() {
  wchar_t folder[MAX_PATH + 1] = {};
  const UINT length = GetSystemWindowsDirectoryW(folder, MAX_PATH);
  // A result above MAX_PATH is the size needed, not a length, so it falls back like a failure.
  return length > 0 && length <= MAX_PATH ? std::wstring(folder, length) : std::wstring(L"C:\\");
}

// The GUID Windows gives the installation once, at setup, kept in the
// registry by the cryptography service; the same for every user. Asked in
// the 64-bit view, so a 32-bit build reads the same value. Empty if missing.
std::string MachineGuid() {
  HKEY key = nullptr;
  if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, L"SOFTWARE\\Microsoft\\Cryptography", 0,
                    KEY_QUERY_VALUE | KEY_WOW64_64KEY, &key) != ERROR_SUCCESS)
    return {};
  wchar_t value[128] = {};
  DWORD type = 0;
  DWORD size = sizeof(value) - sizeof(wchar_t);
  const LSTATUS status =
      RegQueryValueExW(key, L"MachineGuid", nullptr, &type, reinterpret_cast<BYTE*>(value), &size);
  RegCloseKey(key);
  if (status != ERROR_SUCCESS || type != REG_SZ) return {};
  int length = static_cast<int>(size / sizeof(wchar_t));
  while (length > 0 && value[length - 1] == L'\0') --length;
  return Utf8(value, length);
}

}  // namespace

MachineFacts ReadWindowsMachineFacts(const std::string& folder) {
  MachineFacts facts;
  SYSTEM_INFO system{};
  GetNativeSystemInfo(&system);
  facts.HaveSystem = true;
  facts.SystemName = "Windows";
  facts.Machine = ArchitectureName(system.wProcessorArchitecture);
  facts.PageSize = system.dwPageSize;
  facts.Processors = system.dwNumberOfProcessors;
  // Only the earlier tag rule counted the online ones; Windows reports no
  // offline processors here, so both are the same.
  facts.ProcessorsOnline = system.dwNumberOfProcessors;

  wchar_t name[MAX_COMPUTERNAME_LENGTH + 1] = {};
  DWORD nameLength = MAX_COMPUTERNAME_LENGTH + 1;
  if (GetComputerNameW(name, &nameLength)) {
    facts.HaveHostName = true;
    facts.HostName = Utf8(name, static_cast<int>(nameLength));
  }

  facts.MachineId = MachineGuid();
  facts.HaveMachineId = !facts.MachineId.empty();

  const std::wstring current = FullFolder(folder);
  facts.RootSize = DriveSize(DriveRoot(WindowsFolder()));
  facts.CurrentSize = current.empty() ? -1 : DriveSize(DriveRoot(current));
  facts.CurrentDirectory = Utf8(current.data(), static_cast<int>(current.size()));
  return facts;
}

}  // namespace glimdra
