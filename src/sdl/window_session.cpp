#include "sdl/window_session.h"

#include <SDL.h>

#include <cstring>
#include <utility>

#include "app/form.h"
#include "app/run_start.h"
#include "base/problem_report.h"
#include "platform/files.h"
#include "sdl/key_bindings.h"
#include "sdl/player_options.h"

namespace glimdra::sdl {

namespace {

#ifdef __EMSCRIPTEN__
constexpr const char* NoWindow = "cannot show the game";
#else
constexpr const char* NoWindow = "cannot open a window";

// Without a display SDL settles for a window nobody can see; a game in such a
// window would run unseen until killed. Only asking for it by name counts.
bool NoVisibleDisplay() {
  const char* driver = SDL_GetCurrentVideoDriver();
  if (!driver) return true;
  if (std::strcmp(driver, "offscreen") != 0 && std::strcmp(driver, "dummy") != 0) return false;
  const char* asked = SDL_getenv("SDL_VIDEODRIVER");
  return !asked || SDL_strcasecmp(asked, driver) != 0;
}
#endif

}  // namespace

bool WindowSession::StartSdl() {
#ifdef __EMSCRIPTEN__
  // Keys reach the game only while the picture has the focus; the rest of
  // the page (and the browser) keeps its own.
  SDL_SetHint(SDL_HINT_EMSCRIPTEN_KEYBOARD_ELEMENT, "#canvas");
  // The canvas keeps the picture's own 640 x 400 pixels and the page scales
  // it by whole multiples; on a screen of 1.5 device pixels a point, a
  // canvas of the device's pixels would show the picture at 1x in a frame.
  SDL_SetHint(SDL_HINT_VIDEO_HIGHDPI_DISABLED, "1");
#else
  // A click that gives the window the focus is also a click in the game, as
  // on Windows. Otherwise SDL drops a press that comes within 10 ms of the
  // focus, and on a busy machine the pointer's arrival and the press are
  // read together.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
#endif
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
    ReportProblem(std::string(NoWindow) + " (" + SDL_GetError() + ")");
    return false;
  }
  sdlUp_ = true;
#ifndef __EMSCRIPTEN__
  if (NoVisibleDisplay()) {
    ReportProblem(std::string(NoWindow) + " (no display)");
    return false;
  }
#endif
  // Controllers are a welcome extra: without them the game runs as ever.
  // Told on standard error only: nothing the player has to act on.
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
    std::fprintf(stderr, "glimdra: no game controllers (%s)\n", SDL_GetError());
  return true;
}

int WindowSession::BeginRecording(uint32_t seed) {
  if (!setup_.Record) return 0;
  recorder_ = std::make_unique<RunWriter>(setup_.Record, setup_.Program, setup_.RecordName);
  std::string why;
  if (EmptyFile(setup_.Record, setup_.RecordName, why))
    recorder_->Begin(seed, CaptureRunSettings(), CaptureRunPack(setup_.PackPath));
  if (why.empty() && !recorder_->Failed()) return 0;
  recorder_.reset();
  if (!setup_.RecordMustBegin) {
    ReportProblem("cannot record the run");
    return 0;
  }
  if (!why.empty()) ReportProblem("--record " + why);
  return 2;
}

int WindowSession::Open(WindowSetup setup) {
  setup_ = std::move(setup);
  game_ = std::make_unique<GameSession>(setup_.Folders);
  // 1. The levels, before anything reads the settings file they choose.
  if (setup_.Playback) setup_.Levels.Run = &*setup_.Playback;
  std::string report;
  const bool loaded = game_->ChooseLevels(setup_.Levels, report);
  const RecordedRun* run = setup_.Playback ? &*setup_.Playback : nullptr;
  const int refused = setup_.TellLevels ? setup_.TellLevels(report, loaded, run) : (loaded ? 0 : 2);
  if (!loaded) {
    if (refused != 0) return status_ = refused;
    setup_.Playback.reset();
    game_->ChooseLevels({}, report);
  }
  // 2. SDL, and the keys as the player's options bind them.
  const PlayerOptions options = ReadPlayerOptions(setup_.OptionsPath, rememberOptions_);
  if (!StartSdl()) return status_ = 2;
  const KeyBindings bindings = BindKeys(options, setup_.OptionsPath);
  // 3. The sound and the modules; the run's header is written before the
  // window opens: a run file that cannot be written ends the program here
  // rather than after a whole game nobody could keep.
  audio_ = std::make_unique<MixerAudioDevice>();
  if (options.Volume) audio_->SetVolume(*options.Volume);
  const RecordedRun* playback = setup_.Playback ? &*setup_.Playback : nullptr;
  const uint32_t seed = game_->StartModules(audio_.get(), playback);
  if (const int status = BeginRecording(seed)) return status_ = status;
  // 4. The window and its events.
  std::string error;
  const int32_t scale = setup_.Scale ? *setup_.Scale : options.Scale.value_or(0);
  const bool fullScreen = setup_.FullScreen ? *setup_.FullScreen : options.FullScreen.value_or(false);
  if (!window_->Open(error, scale, fullScreen)) {
    ReportProblem(std::string(NoWindow) + " (" + error + ")");
    return status_ = 2;
  }
  window_->HoldQuickRepaints(setup_.HoldQuickRepaints);
  router_ = std::make_unique<EventRouter>(*window_);
  router_->SetKeyBindings(bindings);
  router_->OnWindowOptionChanged = [this](const std::string& key, const std::string& value) {
    std::string why;
    if (rememberOptions_ && !RememberOption(setup_.OptionsPath, "window", key, value, why))
      ReportProblem("cannot remember the " + key + " (" + why + ")");
  };
  if (setup_.Playback) {
    player_ = std::make_unique<RunPlayback>(std::move(*setup_.Playback));
    player_->OnFinished = [this] {
      std::printf("glimdra: %s\n", setup_.PlaybackEnded.c_str());
      std::fflush(stdout);
    };
    router_->SetPlayback(true);
  }
  if (recorder_) router_->SetRecorder(recorder_.get());
  // 5. The game itself.
  game_->ShowGame(window_.get(), seed);
  if (player_) player_->Attach();
  window_->Repaint();
  return 0;
}

bool WindowSession::FinishRecording() {
  if (recordingFinished_ || !recorder_) return false;
  recordingFinished_ = true;
  // A write that failed was reported when it failed; the status says so too.
  recorder_->Finish(GlimdraForm.Firings, RunSummary());
  if (recorder_->Failed()) status_ = 2;
  return !recorder_->Failed();
}

int WindowSession::End() {
  if (ended_) return status_;
  ended_ = true;
  if (game_ && game_->Reached() == GameSession::Step::GameShown) FinishRecording();
  if (player_) player_->Detach();
  if (game_) game_->End();
  audio_.reset();
#ifdef __EMSCRIPTEN__
  // The page lets its window go while SDL still runs, as it always has.
  router_.reset();
  window_.reset();
  if (sdlUp_) SDL_Quit();
#else
  // On the desktop SDL_Quit takes the window down with the display
  // connection, and the window object goes after it, as it always has: a
  // window destroyed first could still be sent the last events of the
  // display it was shown on.
  if (sdlUp_) SDL_Quit();
  router_.reset();
  window_.reset();
#endif
  return status_;
}

}  // namespace glimdra::sdl
