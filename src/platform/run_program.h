// Running another of the game's programs (the level checker) and reading
// what it prints: fork and exec on POSIX systems, CreateProcess on Windows.
#pragma once
#include <string>
#include <vector>

namespace glimdra {

struct ProgramRun {
  bool Exited = false;  // it started and ended by itself, so ExitCode holds
  int ExitCode = -1;
  std::string Output;  // its standard output, byte for byte
  // Why it could not be started, "cannot start 'X': Permission denied";
  // empty when it started.
  std::string Error;
};

// Runs `program` (a path, never looked up on PATH and never through a shell)
// with `arguments`, reads all its standard output and waits for it to end.
// It starts in this program's current folder: a folder it should work in is
// one of its arguments. Its standard input is empty and its standard error
// discarded.
ProgramRun RunProgram(const std::string& program, const std::vector<std::string>& arguments);

// The file name of one of the game's programs: "glimdra-levels.exe" on Windows.
std::string ProgramFileName(const std::string& name);

// Whether `path` is a program that can be started.
bool IsProgramFile(const std::string& path);

// One argument as Windows programs split their command line back into
// arguments: quoted when empty or holding a blank or a quote, a quote escaped
// with a backslash, and backslashes doubled where they come before a quote.
std::string QuoteWindowsArgument(const std::string& argument);

// The program and its arguments as one Windows command line.
std::string WindowsCommandLine(const std::string& program, const std::vector<std::string>& arguments);

}  // namespace glimdra
