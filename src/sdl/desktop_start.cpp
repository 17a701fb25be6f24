#include "sdl/desktop_start.h"

#include <SDL.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>

#include "app/edited_pack.h"
#include "app/editor_screen.h"
#include "app/loop_screen.h"
#include "base/window_host.h"
#include "gamedata/settings.h"
#include "platform/atomic_file.h"
#include "platform/files.h"
#include "platform/new_file_check.h"
#include "platform/stop_signals.h"
#include "platform/user_folders.h"
#include "sdl/data_folders.h"
#include "sdl/message_loop.h"

namespace glimdra::sdl {

namespace {

// The files of --play and --record. The record file is only emptied once
// the game's modules are up, just before the window opens, so an old run
// survives a start that fails early; a new one is only made once the
// folders are known (MakeNewRunFile).
bool OpenRunFiles(const CommandLine& line, DesktopStart& start) {
  if (!line.PlayFile.empty()) {
    std::string text, why;
    if (!ReadRunFile(line.PlayFile, text, why)) {
      std::fprintf(stderr, "glimdra: --play %s\n", why.c_str());
      return false;
    }
    RecordedRun run;
    if (!ParseRecordedRun(text, run, why)) {
      std::fprintf(stderr, "glimdra: --play '%s': %s\n", line.PlayFile.c_str(), why.c_str());
      return false;
    }
    // A run cut at a line end plays as far as it goes; the player is told.
    if (const std::string cut = RunCutReport(run); !cut.empty())
      std::fprintf(stderr, "glimdra: --play '%s': %s\n", line.PlayFile.c_str(), cut.c_str());
    start.Setup.Playback = std::move(run);
  }
  if (!line.RecordFile.empty()) {
    // Recording over a file the program reads would destroy it before it
    // is read; links and other spellings of the same file count too. (The
    // command line already keeps --record from --play and --edit.)
    const std::pair<std::string, const char*> read[] = {{line.LevelsFile, "the level pack of --levels"},
                                                        {start.Setup.OptionsPath, "the options file"}};
    for (const auto& [path, what] : read) {
      if (SameFile(line.RecordFile, path)) {
        std::fprintf(stderr, "glimdra: --record '%s' is %s; the run is not recorded over it\n",
                     line.RecordFile.c_str(), what);
        return false;
      }
    }
    // A file that is there is opened now, so that one the player may not
    // write is told before anything starts; opening it for appending
    // changes nothing in it. A new one is only asked about now, and made
    // once the folders are known: a start refused before leaves nothing
    // behind, and one that fails after removes it (ForgetMadeRunFile).
    start.RecordExisted = PathExists(line.RecordFile);
    std::string why;
    if (start.RecordExisted) {
      start.Record.reset(OpenForAppending(line.RecordFile, why));
      if (!start.Record) why = FailureReason(why);
    } else {
      CanMakeFile(line.RecordFile, why);
    }
    if (!why.empty()) {
      std::fprintf(stderr, "glimdra: --record cannot write '%s' (%s)\n", line.RecordFile.c_str(),
                   why.c_str());
      return false;
    }
  }
  return true;
}

// Makes the run file of --record that was not there at the start (through
// a link, the file the link names). False with the reason told.
bool MakeNewRunFile(const std::string& path, DesktopStart& start) {
  std::string why;
  start.Record.reset(OpenForAppending(path, why));
  if (start.Record) return true;
  std::fprintf(stderr, "glimdra: --record cannot write '%s' (%s)\n", path.c_str(),
               FailureReason(why).c_str());
  return false;
}

// Whether the record file lies among the game's own files: the settings
// file and everything else in DATA, which the game reads and writes as it
// plays.
bool RecordsIntoGameFiles(const std::string& record, const GameFolders& folders) {
  std::string target, why;
  if (!FollowLinks(record, target, why)) target = record;
  return SameFile(target, ResolveGamePath(folders, ActiveSettingsFileName())) ||
         SameFolderAs(target, ResolveGamePath(folders, "DATA"));
}

// A run's own levels, or the pack of --levels or --edit: their messages,
// and the status when they do not load.
int TellLevels(const CommandLine& line, const RecordedRun* run, const std::string& report, bool loaded) {
  if (!run) {
    std::fputs(report.c_str(), stderr);
    return loaded ? 0 : 2;
  }
  for (size_t pos = 0; pos < report.size();) {
    const size_t end = std::min(report.find('\n', pos), report.size());
    std::fprintf(stderr, "glimdra: --play '%s': %s\n", line.PlayFile.c_str(),
                 report.substr(pos, end - pos).c_str());
    pos = end + 1;
  }
  // A run names its own levels; only a version 1 run takes --levels.
  return loaded ? 0 : 2;
}

}  // namespace

int PrepareDesktop(const CommandLine& line, const std::string& program, DesktopStart& start) {
  // Before the folders are chosen and SDL starts: SDL then reads no relative
  // XDG folder, and leaves the stop signals to the game, which ends on them
  // wherever it is.
  IgnoreRelativeXdgFolders();
  CatchStopSignals();
  WindowSetup& setup = start.Setup;
  setup.OptionsPath = OptionsFilePath();
  if (!OpenRunFiles(line, start)) return 2;
  std::string error;
  if (line.DataFolder.empty())
    setup.Folders = ChooseDataFolders();
  else if (!ChosenDataFolder(line.DataFolder, setup.Folders, error)) {
    std::fprintf(stderr, "glimdra: --data %s\n", error.c_str());
    return 2;
  }
  if (!line.RecordFile.empty() && RecordsIntoGameFiles(line.RecordFile, setup.Folders)) {
    std::fprintf(
        stderr,
        "glimdra: --record '%s' is among the game's own files in DATA; the run is not recorded there\n",
        line.RecordFile.c_str());
    // Nothing was made for it, and a link there stays as it was.
    start.Record.reset();
    return 2;
  }
  start.RecordPath = line.RecordFile;
  if (!line.RecordFile.empty() && !start.Record && !MakeNewRunFile(line.RecordFile, start)) return 2;
  if (!line.EditFile.empty()) start.Edit = AbsolutePath(line.EditFile);
  setup.Levels.LevelsFile = line.LevelsFile;
  setup.Levels.EditFile = start.Edit;
  setup.TellLevels = [&line](const std::string& report, bool loaded, const RecordedRun* run) {
    return TellLevels(line, run, report, loaded);
  };
  setup.PlaybackEnded = "the run has been played to its end; Escape closes the window";
  setup.Record = start.Record.get();
  setup.RecordName = line.RecordFile;
  setup.PackPath = line.LevelsFile;
  setup.Scale = line.Scale;
  setup.FullScreen = line.FullScreen;
  start.Program = program;
  return 0;
}

void ForgetMadeRunFile(DesktopStart& start) {
  start.Record.reset();
  if (start.RecordExisted || start.RecordPath.empty()) return;
  // Through a link, the file it made goes and not the link.
  std::string target, why;
  if (FollowLinks(start.RecordPath, target, why)) std::remove(target.c_str());
}

void PlayOnDesktop(WindowSession& session, const DesktopStart& start) {
  GameWindow& window = session.Window();
  if (start.Edit.empty()) {
    GameScreen game;
    RunMessageLoop(window, session.Router(), game);
    return;
  }
  EditorScreen editor(window, start.Edit, start.Program);
  SetHost(&editor);
  session.Router().SetEditor(&editor);
  RunMessageLoop(window, session.Router(), editor);
  session.Router().SetEditor(nullptr);
  SetHost(&window);
}

}  // namespace glimdra::sdl
