// glimdra: the game in its own borderless 640 x 400 window.
#include <SDL.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>
#include <string>

#include "app/asset_problems.h"
#include "app/command_line.h"
#include "app/edited_pack.h"
#include "app/editor_screen.h"
#include "app/form.h"
#include "app/loop_screen.h"
#include "app/options_file.h"
#include "app/recorded_run.h"
#include "app/run_playback.h"
#include "base/problem_report.h"
#include "base/random.h"
#include "base/window_host.h"
#include "gamedata/level_pack_file.h"
#include "gamedata/settings.h"
#include "platform/files.h"
#include "sdl/data_folders.h"
#include "sdl/event_router.h"
#include "sdl/game_window.h"
#include "sdl/key_bindings.h"
#include "sdl/message_loop.h"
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
// record file is only truncated once the game is about to start, so an old
// run survives a start that fails.
bool OpenRunFiles(const CommandLine& line, std::optional<glimdra::RecordedRun>& playback, FilePtr& record) {
  if (!line.PlayFile.empty()) {
    const glimdra::FileRead text = glimdra::ReadWholeFile(line.PlayFile);
    if (!text.Ok) {
      std::fprintf(stderr, "glimdra: --play %s\n", text.Error.c_str());
      return false;
    }
    glimdra::RecordedRun run;
    std::string why;
    if (!glimdra::ParseRecordedRun(text.Bytes, run, why)) {
      std::fprintf(stderr, "glimdra: --play '%s': %s\n", line.PlayFile.c_str(), why.c_str());
      return false;
    }
    playback = std::move(run);
  }
  if (!line.RecordFile.empty()) {
    record.reset(std::fopen(line.RecordFile.c_str(), "a"));
    if (!record) {
      std::fprintf(stderr, "glimdra: --record cannot write '%s' (%s)\n", line.RecordFile.c_str(),
                   std::strerror(errno));
      return false;
    }
  }
  return true;
}

// The remembered options; a damaged line costs that line only. A file that
// is there but cannot be read is never rewritten in this run (`keep` false):
// rewriting it from nothing would lose the player's options.
glimdra::sdl::PlayerOptions ReadPlayerOptions(const std::string& path, bool& keep) {
  std::string text, error;
  keep = glimdra::sdl::ReadOptionsFile(path, text, error);
  if (!keep)
    std::fprintf(stderr, "glimdra: %s; options changed in this run are not remembered\n", error.c_str());
  std::vector<std::string> problems;
  glimdra::sdl::PlayerOptions options = glimdra::sdl::ReadOptionsText(text, problems);
  for (const std::string& problem : problems)
    std::fprintf(stderr, "glimdra: %s: %s\n", path.c_str(), problem.c_str());
  return options;
}

// Key names are read through SDL's key map, which exists once video is up.
glimdra::sdl::KeyBindings BindKeys(const glimdra::sdl::PlayerOptions& options, const std::string& path) {
  glimdra::sdl::KeyBindings bindings;
  for (const glimdra::sdl::KeyChoice& choice : options.Keys) {
    std::string why;
    if (!bindings.Bind(choice.GameKey, choice.KeyName, why))
      std::fprintf(stderr, "glimdra: %s: line %d: %s; the line is skipped\n", path.c_str(), choice.Line,
                   why.c_str());
    else if (glimdra::sdl::KeyBindings::TakesAKeyOfPlay(choice.GameKey, choice.KeyName))
      glimdra::ReportProblem(path + ": line " + std::to_string(choice.Line) + ": " + choice.KeyName +
                             " is already a key of maze play; there it now acts as " + choice.GameKey +
                             " (elsewhere it keeps its meaning)");
  }
  return bindings;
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
    std::fprintf(stderr, "glimdra: %s\n", error.c_str());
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
  if (!OpenRunFiles(line, playback, record)) return 2;
  // A level pack is read before the game enters its data folder, so that its
  // name means what it meant where the player typed it.
  std::string editPath;
  if (!line.LevelsFile.empty()) {
    std::string report;
    const bool loaded = glimdra::PlayLevelPackFile(line.LevelsFile, report);
    std::fputs(report.c_str(), stderr);
    if (!loaded) return 1;
  } else if (!line.EditFile.empty()) {
    editPath = glimdra::AbsolutePath(line.EditFile);
    if (!glimdra::UseEditedPack(editPath)) return 1;
  }
  if (!line.DataFolder.empty() && !glimdra::sdl::EnterChosenDataFolder(line.DataFolder, error)) {
    std::fprintf(stderr, "glimdra: --data %s\n", error.c_str());
    return 2;
  }
  const std::string optionsPath = glimdra::sdl::OptionsFilePath();
  bool rememberOptions = true;
  const glimdra::sdl::PlayerOptions options = ReadPlayerOptions(optionsPath, rememberOptions);

  // A click that gives the window the focus is also a click in the game, as
  // on Windows. Otherwise SDL drops a press that comes within 10 ms of the
  // focus, and on a busy machine the pointer's arrival and the press are
  // read together.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
    std::fprintf(stderr, "glimdra: cannot open a window (%s)\n", SDL_GetError());
    return 1;
  }
  if (NoVisibleDisplay()) {
    std::fprintf(stderr, "glimdra: cannot open a window (no display)\n");
    SDL_Quit();
    return 1;
  }
  // Controllers are a welcome extra: without them the game runs as ever.
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
    std::fprintf(stderr, "glimdra: no game controllers (%s)\n", SDL_GetError());
  const glimdra::sdl::KeyBindings bindings = BindKeys(options, optionsPath);
  if (line.DataFolder.empty()) glimdra::sdl::EnterDataFolders();
  // A run played back brings its own table; the player's stays as it was.
  if (playback) glimdra::SetSettingsFileWritable(false);
  auto audio = std::make_unique<glimdra::MixerAudioDevice>();
  if (options.Volume) audio->SetVolume(*options.Volume);
  glimdra::SetAudioDevice(audio.get());

  glimdra::InitialiseModules();
  glimdra::ReportAssetProblems();
  glimdra::sdl::GameWindow window;
  const int32_t scale = line.Scale ? *line.Scale : options.Scale.value_or(0);
  const bool fullScreen = line.FullScreen ? *line.FullScreen : options.FullScreen.value_or(false);
  if (!window.Open(error, scale, fullScreen)) {
    std::fprintf(stderr, "glimdra: cannot open a window (%s)\n", error.c_str());
    glimdra::FormDestroy();
    glimdra::SetAudioDevice(nullptr);
    SDL_Quit();
    return 1;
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
  glimdra::RunWriter recorder(record.get(), std::string("Glimdra II ") + GLIMDRA_VERSION);
  std::unique_ptr<glimdra::RunPlayback> player;
  uint32_t seed = glimdra::ClockSeed();
  if (playback) {
    seed = playback->Seed;
    for (const auto& setting : playback->Settings) glimdra::SetRunSetting(setting.first, setting.second);
    player = std::make_unique<glimdra::RunPlayback>(std::move(*playback));
    player->OnFinished = [] {
      std::printf("glimdra: the run has been played to its end; Escape closes the window\n");
      std::fflush(stdout);
    };
    router.SetPlayback(true);
  }
  if (record) {
    std::string why;
    if (!glimdra::EmptyFile(record.get(), line.RecordFile, why))
      std::fprintf(stderr, "glimdra: --record %s; the run is added after its old contents\n", why.c_str());
    recorder.Begin(seed, glimdra::CaptureRunSettings());
    router.SetRecorder(&recorder);
  }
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

  if (record) {
    recorder.Finish(glimdra::GlimdraForm.Firings, glimdra::RunSummary());
    if (recorder.Failed())
      std::fprintf(stderr, "glimdra: the run could not be written to '%s'\n", line.RecordFile.c_str());
  }
  if (player) player->Detach();
  glimdra::FormDestroy();
  glimdra::SetHost(nullptr);
  glimdra::SetAudioDevice(nullptr);
  audio.reset();
  SDL_Quit();
  return 0;
}
