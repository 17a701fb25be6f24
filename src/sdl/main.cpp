// glimdra: the game in its own borderless 640 x 400 window.
#include <SDL.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "app/command_line.h"
#include "app/edited_pack.h"
#include "app/editor_screen.h"
#include "app/form.h"
#include "app/game_start.h"
#include "app/loop_screen.h"
#include "app/options_file.h"
#include "app/recorded_run.h"
#include "app/run_playback.h"
#include "base/problem_report.h"
#include "base/window_host.h"
#include "gamedata/level_pack_file.h"
#include "gamedata/settings.h"
#include "platform/atomic_file.h"
#include "platform/files.h"
#include "platform/new_file_check.h"
#include "platform/stop_signals.h"
#include "platform/user_folders.h"
#include "sdl/data_folders.h"
#include "sdl/event_router.h"
#include "sdl/game_window.h"
#include "sdl/key_bindings.h"
#include "sdl/message_loop.h"
#include "sdl/player_options.h"
#include "sdl/sdl_audio.h"
#include "sound/audio_device.h"

#ifndef GLIMDRA_VERSION
#define GLIMDRA_VERSION "unknown"
#endif

namespace {

using glimdra::sdl::CommandLine;

// Without a display SDL settles for a window nobody can see; a game in such a
// window would run unseen until killed. Only asking for it by name counts.
bool NoVisibleDisplay() {
  const char* driver = SDL_GetCurrentVideoDriver();
  if (!driver) return true;
  if (std::strcmp(driver, "offscreen") != 0 && std::strcmp(driver, "dummy") != 0) return false;
  const char* asked = SDL_getenv("SDL_VIDEODRIVER");
  return !asked || SDL_strcasecmp(asked, driver) != 0;
}

struct CloseFile {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using FilePtr = std::unique_ptr<std::FILE, CloseFile>;

// The files of --play and --record, named from the folder the player started
// the program in: read and opened before any data folder is entered. The
// record file is only truncated once the game's modules are up, just before
// the window opens, so an old run survives a start that fails early; a new
// one is only made then.
bool OpenRunFiles(const CommandLine& line, std::optional<glimdra::RecordedRun>& playback, FilePtr& record,
                  bool& recordExisted) {
  if (!line.PlayFile.empty()) {
    std::string text, why;
    if (!glimdra::ReadRunFile(line.PlayFile, text, why)) {
      std::fprintf(stderr, "glimdra: --play %s\n", why.c_str());
      return false;
    }
    glimdra::RecordedRun run;
    if (!glimdra::ParseRecordedRun(text, run, why)) {
      std::fprintf(stderr, "glimdra: --play '%s': %s\n", line.PlayFile.c_str(), why.c_str());
      return false;
    }
    // A run cut at a line end plays as far as it goes; the player is told.
    if (const std::string cut = glimdra::RunCutReport(run); !cut.empty())
      std::fprintf(stderr, "glimdra: --play '%s': %s\n", line.PlayFile.c_str(), cut.c_str());
    playback = std::move(run);
  }
  if (!line.RecordFile.empty()) {
    // Recording over a file the program reads would destroy it before it
    // is read; links and other spellings of the same file count too. (The
    // command line already keeps --record from --play and --edit.)
    const std::pair<std::string, const char*> read[] = {
        {line.LevelsFile, "the level pack of --levels"},
        {glimdra::sdl::OptionsFilePath(), "the options file"}};
    for (const auto& [path, what] : read) {
      if (glimdra::SameFile(line.RecordFile, path)) {
        std::fprintf(stderr, "glimdra: --record '%s' is %s; the run is not recorded over it\n",
                     line.RecordFile.c_str(), what);
        return false;
      }
    }
    // A file that is there is opened now, so that one the player may not
    // write is told before anything starts; opening it for appending
    // changes nothing in it. A new one is only asked about now, and made
    // once the start has succeeded (OpenNewRunFile): a start that fails or
    // is refused leaves nothing behind.
    recordExisted = glimdra::PathExists(line.RecordFile);
    std::string why;
    if (recordExisted) {
      record.reset(std::fopen(line.RecordFile.c_str(), "a"));
      if (!record) why = std::strerror(errno);
    } else {
      glimdra::CanMakeFile(line.RecordFile, why);
    }
    if (!why.empty()) {
      std::fprintf(stderr, "glimdra: --record cannot write '%s' (%s)\n", line.RecordFile.c_str(),
                   why.c_str());
      return false;
    }
  }
  return true;
}

// Makes the run file of --record that was not there at the start, at
// `absolute` (named before any data folder was entered; through a link,
// the file the link names). False with the reason told.
bool OpenNewRunFile(const std::string& absolute, const std::string& named, FilePtr& record) {
  record.reset(std::fopen(absolute.c_str(), "a"));
  if (record) return true;
  std::fprintf(stderr, "glimdra: --record cannot write '%s' (%s)\n", named.c_str(), std::strerror(errno));
  return false;
}

// After a start that failed once the run file was made: the file this run
// made goes again, through a link the file it made and not the link. A file
// that was there before stays.
void RemoveMadeRunFile(FilePtr& record, const std::string& absolute, bool existed) {
  record.reset();
  if (existed) return;
  std::string target, why;
  if (!glimdra::FollowLinks(absolute, target, why)) return;
  std::remove(target.c_str());
}

// Whether the record file (`absolute`, named before any data folder was
// entered) lies among the game's own files: the settings file and everything
// else in DATA, which the game reads and writes as it plays.
bool RecordsIntoGameFiles(const std::string& absolute) {
  std::string target, why;
  if (!glimdra::FollowLinks(absolute, target, why)) target = absolute;
  return glimdra::SameFile(target, glimdra::ActiveSettingsFileName()) ||
         glimdra::SameFolderAs(target, "DATA");
}

// Where the game's own programs are, built or installed: beside it.
std::string ProgramFolder() {
  char* base = SDL_GetBasePath();
  const std::string folder = base ? base : "./";
  SDL_free(base);
  return folder;
}

}  // namespace

int main(int argc, char** argv) {
  CommandLine line;
  std::string error;
  if (!glimdra::sdl::ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc), line, error)) {
    // The problem, then the usage's first line, as every program of the game
    // answers a bad command line.
    const std::string usage = glimdra::sdl::UsageText();
    std::fprintf(stderr, "glimdra: %s\n%s\n", error.c_str(), usage.substr(0, usage.find('\n')).c_str());
    return 2;
  }
  if (line.Help) {
    std::fputs(glimdra::sdl::UsageText().c_str(), stdout);
    return 0;
  }
  if (line.Version) {
    std::printf("glimdra %s\n", GLIMDRA_VERSION);
    return 0;
  }
  std::optional<glimdra::RecordedRun> playback;
  FilePtr record;
  bool recordExisted = true;
  if (!OpenRunFiles(line, playback, record, recordExisted)) return 2;
  const std::string recordPath = line.RecordFile.empty() ? "" : glimdra::AbsolutePath(line.RecordFile);
  // A level pack is read before the game enters its data folder, so that its
  // name means what it meant where the player typed it.
  std::string editPath;
  if (playback) {
    // A run names its own levels; only a version 1 run takes --levels.
    std::string report;
    const bool loaded = glimdra::UseRunLevels(*playback, line.LevelsFile, report);
    for (size_t pos = 0; pos < report.size();) {
      const size_t end = std::min(report.find('\n', pos), report.size());
      std::fprintf(stderr, "glimdra: --play '%s': %s\n", line.PlayFile.c_str(),
                   report.substr(pos, end - pos).c_str());
      pos = end + 1;
    }
    if (!loaded) return 2;
  } else if (!line.LevelsFile.empty()) {
    std::string report;
    const bool loaded = glimdra::PlayLevelPackFile(line.LevelsFile, report);
    std::fputs(report.c_str(), stderr);
    if (!loaded) return 2;
  } else if (!line.EditFile.empty()) {
    editPath = glimdra::AbsolutePath(line.EditFile);
    if (!glimdra::UseEditedPack(editPath)) return 2;
  }
  if (!line.DataFolder.empty() && !glimdra::sdl::EnterChosenDataFolder(line.DataFolder, error)) {
    std::fprintf(stderr, "glimdra: --data %s\n", error.c_str());
    return 2;
  }
  const std::string optionsPath = glimdra::sdl::OptionsFilePath();
  bool rememberOptions = true;
  const glimdra::sdl::PlayerOptions options = glimdra::sdl::ReadPlayerOptions(optionsPath, rememberOptions);

  // A click that gives the window the focus is also a click in the game, as
  // on Windows. Otherwise SDL drops a press that comes within 10 ms of the
  // focus, and on a busy machine the pointer's arrival and the press are
  // read together.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  // Before SDL starts: it then reads no relative XDG folder, and leaves the
  // stop signals to the game, which ends on them wherever it is.
  glimdra::IgnoreRelativeXdgFolders();
  glimdra::CatchStopSignals();
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
    std::fprintf(stderr, "glimdra: cannot open a window (%s)\n", SDL_GetError());
    return 2;
  }
  if (NoVisibleDisplay()) {
    std::fprintf(stderr, "glimdra: cannot open a window (no display)\n");
    SDL_Quit();
    return 2;
  }
  // Controllers are a welcome extra: without them the game runs as ever.
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
    std::fprintf(stderr, "glimdra: no game controllers (%s)\n", SDL_GetError());
  const glimdra::sdl::KeyBindings bindings = glimdra::sdl::BindKeys(options, optionsPath);
  if (line.DataFolder.empty()) glimdra::sdl::EnterDataFolders();
  if (!line.RecordFile.empty() && RecordsIntoGameFiles(recordPath)) {
    std::fprintf(
        stderr,
        "glimdra: --record '%s' is among the game's own files in DATA; the run is not recorded there\n",
        line.RecordFile.c_str());
    // Nothing was made for it, and a link there stays as it was.
    record.reset();
    SDL_Quit();
    return 2;
  }
  if (!line.RecordFile.empty() && !record && !OpenNewRunFile(recordPath, line.RecordFile, record)) {
    SDL_Quit();
    return 2;
  }
  // A run played back brings its own table; the player's stays as it was.
  if (playback) glimdra::SetSettingsFileWritable(false);
  auto audio = std::make_unique<glimdra::MixerAudioDevice>();
  if (options.Volume) audio->SetVolume(*options.Volume);
  glimdra::SetAudioDevice(audio.get());

  const uint32_t seed = glimdra::StartGameModules(playback ? &*playback : nullptr);
  // The run's header is written before the window opens: a run file that
  // cannot be written ends the program here rather than after a whole game
  // nobody could keep.
  glimdra::RunWriter recorder(record.get(), std::string("Glimdra II ") + GLIMDRA_VERSION, line.RecordFile);
  if (record) {
    std::string why;
    if (glimdra::EmptyFile(record.get(), line.RecordFile, why))
      recorder.Begin(seed, glimdra::CaptureRunSettings(), glimdra::CaptureRunPack(line.LevelsFile));
    if (!why.empty() || recorder.Failed()) {
      if (!why.empty()) std::fprintf(stderr, "glimdra: --record %s\n", why.c_str());
      RemoveMadeRunFile(record, recordPath, recordExisted);
      glimdra::FormDestroy();
      glimdra::SetAudioDevice(nullptr);
      SDL_Quit();
      return 2;
    }
  }
  glimdra::sdl::GameWindow window;
  const int32_t scale = line.Scale ? *line.Scale : options.Scale.value_or(0);
  const bool fullScreen = line.FullScreen ? *line.FullScreen : options.FullScreen.value_or(false);
  if (!window.Open(error, scale, fullScreen)) {
    std::fprintf(stderr, "glimdra: cannot open a window (%s)\n", error.c_str());
    RemoveMadeRunFile(record, recordPath, recordExisted);
    glimdra::FormDestroy();
    glimdra::SetAudioDevice(nullptr);
    SDL_Quit();
    return 2;
  }
  glimdra::SetHost(&window);

  glimdra::sdl::EventRouter router(window);
  router.SetKeyBindings(bindings);
  router.OnWindowOptionChanged = [&optionsPath, rememberOptions](const std::string& key,
                                                                 const std::string& value) {
    std::string why;
    if (rememberOptions && !glimdra::sdl::RememberOption(optionsPath, "window", key, value, why))
      std::fprintf(stderr, "glimdra: cannot remember the %s (%s)\n", key.c_str(), why.c_str());
  };
  std::unique_ptr<glimdra::RunPlayback> player;
  if (playback) {
    player = std::make_unique<glimdra::RunPlayback>(std::move(*playback));
    player->OnFinished = [] {
      std::printf("glimdra: the run has been played to its end; Escape closes the window\n");
      std::fflush(stdout);
    };
    router.SetPlayback(true);
  }
  if (record) router.SetRecorder(&recorder);
  glimdra::FormCreateWithSeed(seed);
  glimdra::FormShow();
  if (player) player->Attach();
  window.Repaint();

  if (editPath.empty()) {
    glimdra::GameScreen game;
    glimdra::sdl::RunMessageLoop(window, router, game);
  } else {
    glimdra::EditorScreen editor(window, editPath, ProgramFolder());
    glimdra::SetHost(&editor);
    router.SetEditor(&editor);
    glimdra::sdl::RunMessageLoop(window, router, editor);
    router.SetEditor(nullptr);
    glimdra::SetHost(&window);
  }

  // A write that failed was reported when it failed; the status says so too.
  if (record) recorder.Finish(glimdra::GlimdraForm.Firings, glimdra::RunSummary());
  const int status = record && recorder.Failed() ? 2 : 0;
  if (player) player->Detach();
  glimdra::FormDestroy();
  glimdra::SetHost(nullptr);
  glimdra::SetAudioDevice(nullptr);
  audio.reset();
  SDL_Quit();
  return status;
}
