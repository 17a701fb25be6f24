// What the desktop's command line asks of a game, turned into the window
// session's setup: the files of --play and --record opened, the levels and
// the folders named, each file named from the folder the player started the
// program in (the program never changes its current folder).
#pragma once
#include <cstdio>
#include <memory>
#include <string>

#include "app/command_line.h"
#include "sdl/window_session.h"

namespace glimdra::sdl {

struct CloseFile {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using FilePtr = std::unique_ptr<std::FILE, CloseFile>;

struct DesktopStart {
  WindowSetup Setup;
  FilePtr Record;             // open until the session has ended
  std::string RecordPath;     // the file of --record
  bool RecordExisted = true;  // it was there before this start
  std::string Edit;           // the pack of --edit, absolute; empty: the game
  std::string Program;        // the folder of the program, where the checker is
};

// Fills `start` from `line`; 0, or the exit status with the reason told.
int PrepareDesktop(const CommandLine& line, const std::string& program, DesktopStart& start);

// After a start that failed: the run file this start made goes again; one
// that was there before stays as it was.
void ForgetMadeRunFile(DesktopStart& start);

// The game or the editor in the window until it closes.
void PlayOnDesktop(WindowSession& session, const DesktopStart& start);

}  // namespace glimdra::sdl
