#include <windows.h>

#include "platform/run_program.h"
#include "platform/windows_text.h"

namespace glimdra {

namespace {

// A handle the child may inherit, reading nothing and swallowing what is written.
HANDLE OpenNothing() {
  SECURITY_ATTRIBUTES inherit{static_cast<DWORD>(sizeof(SECURITY_ATTRIBUTES)), nullptr, TRUE};
  return CreateFileW(L"NUL", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, &inherit,
                     OPEN_EXISTING, 0, nullptr);
}

// "cannot start 'X': The system cannot find the file specified." for the
// calling thread's last error.
std::string StartError(const std::string& program) {
  const DWORD code = GetLastError();
  char* text = nullptr;
  const DWORD length = FormatMessageA(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
      code, 0, reinterpret_cast<char*>(&text), 0, nullptr);
  // Without a system text the reason is the bare number, as in "error 5".
  std::string reason = length && text ? std::string(text, length) : "error " + std::to_string(code);
  LocalFree(text);
  // The system's messages end with a line end.
  while (!reason.empty() && (reason.back() == '\n' || reason.back() == '\r' || reason.back() == ' '))
    reason.pop_back();
  return "cannot start '" + program + "': " + reason;
}

}  // namespace

ProgramRun RunProgram(const std::string& program, const std::vector<std::string>& arguments) {
  ProgramRun run;
  SECURITY_ATTRIBUTES inherit{static_cast<DWORD>(sizeof(SECURITY_ATTRIBUTES)), nullptr, TRUE};
  HANDLE readEnd = nullptr, writeEnd = nullptr;
  if (!CreatePipe(&readEnd, &writeEnd, &inherit, 0)) {
    run.Error = StartError(program);
    return run;
  }
  // Only the child's end is inherited, so the pipe closes when the child ends.
  SetHandleInformation(readEnd, HANDLE_FLAG_INHERIT, 0);
  HANDLE nothing = OpenNothing();

  STARTUPINFOW startup{};
  startup.cb = sizeof(startup);
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = nothing;
  startup.hStdOutput = writeEnd;
  startup.hStdError = nothing;
  PROCESS_INFORMATION process{};
  const std::wstring application = Wide(program);
  std::wstring commandLine = Wide(WindowsCommandLine(program, arguments));
  const BOOL started = CreateProcessW(application.c_str(), commandLine.data(), nullptr, nullptr, TRUE,
                                      CREATE_NO_WINDOW, nullptr, nullptr, &startup, &process);
  // Taken before the handles are closed, which may set another error.
  if (!started) run.Error = StartError(program);
  CloseHandle(writeEnd);
  if (nothing != INVALID_HANDLE_VALUE) CloseHandle(nothing);
  if (!started) {
    CloseHandle(readEnd);
    return run;
  }
  char buffer[4096];
  DWORD n = 0;
  while (ReadFile(readEnd, buffer, sizeof(buffer), &n, nullptr) && n > 0) run.Output.append(buffer, n);
  CloseHandle(readEnd);
  DWORD code = 0;
  if (WaitForSingleObject(process.hProcess, INFINITE) == WAIT_OBJECT_0 &&
      GetExitCodeProcess(process.hProcess, &code)) {
    run.Exited = true;
    run.ExitCode = static_cast<int>(code);
  }
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  return run;
}

std::string ProgramFileName(const std::string& name) { return name + ".exe"; }

bool IsProgramFile(const std::string& path) {
  const DWORD attributes = GetFileAttributesW(Wide(path).c_str());
  // A folder has attributes too, so its own bit rules it out.
  return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

}  // namespace glimdra
