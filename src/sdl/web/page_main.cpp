// glimdra on a web page: the same game, window and frame clock as on the
// desktop, driven by the browser's timers instead of a loop of its own. The
// page keeps the player's files in the browser's storage under /kept and
// preloads the artwork under /shared.
#include <SDL.h>

#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "app/form.h"
#include "app/frame_clock.h"
#include "app/game_start.h"
#include "app/loop_screen.h"
#include "app/recorded_run.h"
#include "app/run_playback.h"
#include "app/run_start.h"
#include "app/timer_lateness.h"
#include "base/problem_report.h"
#include "base/text_lines.h"
#include "base/window_host.h"
#include "gamedata/level_pack_file.h"
#include "gamedata/settings.h"
#include "platform/atomic_file.h"
#include "platform/browser.h"
#include "platform/files.h"
#include "platform/game_path.h"
#include "sdl/data_folders.h"
#include "sdl/event_router.h"
#include "sdl/frame_clock_host.h"
#include "sdl/game_window.h"
#include "sdl/player_options.h"
#include "sdl/sdl_audio.h"
#include "sound/audio_device.h"

#ifndef GLIMDRA_VERSION
#define GLIMDRA_VERSION "unknown"
#endif

namespace {

namespace browser = glimdra::browser;

constexpr const char* KeptFolder = "/kept";
constexpr const char* SharedFolder = "/shared";
// Files the player opened on the page wait here for the game that plays them.
constexpr const char* OpenedFolder = "/kept/packs";
constexpr const char* OptionsPath = "/kept/glimdra.ini";
constexpr const char* RecordPath = "/tmp/glimdra.run";

struct CloseFile {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

// Everything the game needs between two steps: the page's main returns at
// once and the browser calls the steps.
struct Page {
  std::unique_ptr<glimdra::MixerAudioDevice> audio;
  glimdra::sdl::GameWindow window;
  std::unique_ptr<glimdra::sdl::EventRouter> router;
  glimdra::GameScreen screen;
  std::unique_ptr<glimdra::sdl::SdlFrameClockHost> host;
  std::unique_ptr<glimdra::FrameClock> clock;
  std::unique_ptr<glimdra::RunPlayback> player;
  std::unique_ptr<std::FILE, CloseFile> record;
  std::unique_ptr<glimdra::RunWriter> recorder;
};

Page* page = nullptr;

// How late the browser's timers wake, and when the waiting timer is due
// (0: none, or the step was brought forward by input).
glimdra::TimerLateness timerLateness;
uint64_t timerDue = 0;

void NoteWake(uint64_t now) {
  if (timerDue != 0) timerLateness.Woke(timerDue, now);
  timerDue = 0;
}

void TellLines(const std::string& text) {
  for (size_t pos = 0; pos < text.size();)
    if (const std::string_view line = glimdra::NextLine(text, pos); !line.empty())
      browser::TellProblem(std::string(line));
}

// The file the address names with ?NAME=FILE among the files the player
// opened, or empty when there is none (a name that is not a plain file
// name is refused and told).
std::string OpenedFile(const char* parameter) {
  std::string name;
  if (!browser::PageParameter(parameter, name)) return {};
  if (!glimdra::IsPlainFileName(name)) {
    browser::TellProblem(std::string("the page's address names no file the game can open (") + parameter +
                         "=" + name + ")");
    return {};
  }
  const std::string path = std::string(OpenedFolder) + "/" + name;
  if (!glimdra::PathExists(path)) {
    browser::TellProblem("'" + name + "' is no longer among the files opened on this page");
    return {};
  }
  return path;
}

// A run named by ?run=, ready to play, its levels in use; none when there
// is no such run or it cannot be played (told on the page).
std::unique_ptr<glimdra::RecordedRun> OpenRun() {
  const std::string path = OpenedFile("run");
  if (path.empty()) return nullptr;
  std::string text, why;
  auto run = std::make_unique<glimdra::RecordedRun>();
  if (!glimdra::ReadRunFile(path, text, why) || !glimdra::ParseRecordedRun(text, *run, why)) {
    browser::TellProblem("the run cannot be played: " + why);
    return nullptr;
  }
  std::string report;
  const bool loaded = glimdra::UseRunLevels(*run, "", report);
  if (!loaded) {
    TellLines(report);
    return nullptr;
  }
  if (!report.empty()) std::fputs(report.c_str(), stderr);
  return run;
}

// The pack named by ?pack=, in play with its own table; empty when there is
// none or it is refused (the game's report is on the page).
std::string OpenPack() {
  const std::string path = OpenedFile("pack");
  if (path.empty()) return {};
  std::string report;
  if (!glimdra::PlayLevelPackFile(path, report)) {
    TellLines(report);
    return {};
  }
  std::fputs(report.c_str(), stderr);
  return path;
}

void EndGame() {
  Page& p = *page;
  std::string runPath;
  if (p.recorder) {
    p.recorder->Finish(glimdra::GlimdraForm.Firings, glimdra::RunSummary());
    if (!p.recorder->Failed()) runPath = RecordPath;
    p.recorder.reset();
    p.record.reset();
  }
  // Told while the last picture is freshly on the canvas (a WebGL canvas
  // keeps it only until the browser has shown it), so that the page can
  // keep a copy in view under its notice.
  p.window.HoldQuickRepaints(false);
  p.window.Repaint();
  browser::GameEnded(runPath);
  if (p.player) p.player->Detach();
  glimdra::FormDestroy();
  glimdra::SetHost(nullptr);
  glimdra::SetAudioDevice(nullptr);
  delete page;
  page = nullptr;
  SDL_Quit();
}

void Step();

void ScheduleNextStep(uint64_t wait) {
  const uint64_t early = timerLateness.Earliness();
  const uint64_t delay = wait > early ? (wait - early) / 1000 * 1000 : 0;
  timerDue = page->host->Now() + delay;
  browser::ScheduleStep(delay, Step);
}

// True while pictures a tick painted in a row (a dissolve, a slide) are
// still being shown, one a display refresh, with the next step scheduled
// for the next one. As on the desktop, where such a tick returns only after
// its last picture, no input is handled meanwhile and the next tick is due
// an interval after the last picture.
bool ShowingHeldPictures(Page& p) {
  if (!p.window.HoldsPictures()) return false;
  const uint64_t wait = p.window.ShowHeldPicture();
  if (p.window.HoldsPictures()) {
    timerDue = 0;
    browser::ScheduleStep(wait, Step);
    return true;
  }
  p.clock->TickReturned(p.host->Now(), 0);
  return false;
}

// One step of the frame loop, then the next one scheduled: shortly before
// the tick is due, and at once when input arrives (see InputArrived).
void Step() {
  if (!page) return;
  Page& p = *page;
  NoteWake(p.host->Now());
  if (ShowingHeldPictures(p)) return;
  p.clock->Step(*p.host);
  if (p.window.QuitRequested()) return EndGame();
  if (ShowingHeldPictures(p)) return;
  uint64_t wait = p.clock->TimeToNextTick(p.host->Now());
  if (wait <= timerLateness.Earliness()) {
    p.host->WaitPrecisely(wait);
    p.clock->Step(*p.host);
    if (p.window.QuitRequested()) return EndGame();
    if (ShowingHeldPictures(p)) return;
    wait = p.clock->TimeToNextTick(p.host->Now());
  }
  ScheduleNextStep(wait);
}

// The desktop's loop wakes from its event wait when input arrives; here a
// key or a click brings the next step forward to now.
int SDLCALL InputArrived(void*, SDL_Event* event) {
  switch (event->type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
    case SDL_QUIT:
      timerDue = 0;
      browser::ScheduleStep(0, Step);
      break;
    default: break;
  }
  return 1;
}

}  // namespace

int main() {
  browser::UseOrdinaryFileModes();
  // Problems reach the page, which prints them in the console too.
  glimdra::SetProblemListener([](const std::string& problem) { browser::TellProblem(problem); });
  glimdra::SetReplacedFileListener([](const std::string& path) { browser::KeepFiles(path); });

  std::string ignored;
  const bool recording = browser::PageParameter("record", ignored);
  std::unique_ptr<glimdra::RecordedRun> playback = OpenRun();
  const std::string packPath = playback ? std::string{} : OpenPack();

  bool rememberOptions = true;
  const glimdra::sdl::PlayerOptions options = glimdra::sdl::ReadPlayerOptions(OptionsPath, rememberOptions);
  // Keys reach the game only while the picture has the focus; the rest of
  // the page (and the browser) keeps its own.
  SDL_SetHint(SDL_HINT_EMSCRIPTEN_KEYBOARD_ELEMENT, "#canvas");
  // The canvas keeps the picture's own 640 x 400 pixels and the page scales
  // it by whole multiples; on a screen of 1.5 device pixels a point, a
  // canvas of the device's pixels would show the picture at 1x in a frame.
  SDL_SetHint(SDL_HINT_VIDEO_HIGHDPI_DISABLED, "1");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
    browser::TellProblem(std::string("cannot show the game (") + SDL_GetError() + ")");
    return 1;
  }
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
    std::fprintf(stderr, "glimdra: no game controllers (%s)\n", SDL_GetError());
  const glimdra::sdl::KeyBindings bindings = glimdra::sdl::BindKeys(options, OptionsPath);
  if (!glimdra::sdl::UseUserDataFolder(KeptFolder, SharedFolder)) {
    browser::TellProblem("cannot use the browser's storage; settings are not kept");
    glimdra::SetGameDataFallback(SharedFolder);
  }
  // A run played back brings its own table; the player's stays as it was.
  if (playback) glimdra::SetSettingsFileWritable(false);

  page = new Page;
  Page& p = *page;
  p.audio = std::make_unique<glimdra::MixerAudioDevice>();
  if (options.Volume) p.audio->SetVolume(*options.Volume);
  glimdra::SetAudioDevice(p.audio.get());

  const uint32_t seed = glimdra::StartGameModules(playback.get());
  if (recording) {
    p.record.reset(std::fopen(RecordPath, "w"));
    if (!p.record) {
      browser::TellProblem("cannot record the run");
    } else {
      p.recorder = std::make_unique<glimdra::RunWriter>(
          p.record.get(), std::string("Glimdra II ") + GLIMDRA_VERSION, "glimdra.run");
      p.recorder->Begin(seed, glimdra::CaptureRunSettings(), glimdra::CaptureRunPack(packPath));
    }
  }
  std::string error;
  // The page scales the picture itself; the canvas keeps its own size.
  if (!p.window.Open(error, 1, false)) {
    browser::TellProblem("cannot show the game (" + error + ")");
    return 1;
  }
  p.window.HoldQuickRepaints(true);
  glimdra::SetHost(&p.window);
  p.router = std::make_unique<glimdra::sdl::EventRouter>(p.window);
  p.router->SetKeyBindings(bindings);
  if (playback) {
    p.player = std::make_unique<glimdra::RunPlayback>(std::move(*playback));
    p.player->OnFinished = [] {
      std::printf("glimdra: the run has been played to its end; Escape ends the game\n");
      std::fflush(stdout);
    };
    p.router->SetPlayback(true);
  }
  if (p.recorder) p.router->SetRecorder(p.recorder.get());
  glimdra::FormCreateWithSeed(seed);
  glimdra::FormShow();
  if (p.player) p.player->Attach();
  p.window.Repaint();
  browser::GameShowing();

  p.host = std::make_unique<glimdra::sdl::SdlFrameClockHost>(p.window, *p.router, p.screen);
  p.host->OnTickStarting = [] { browser::NoteTickStarting(); };
  p.clock = std::make_unique<glimdra::FrameClock>(p.host->Now());
  SDL_AddEventWatch(InputArrived, nullptr);
  Step();
  return 0;
}
