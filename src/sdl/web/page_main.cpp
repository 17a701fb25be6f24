// glimdra on a web page: the same game, window and frame clock as on the
// desktop, driven by the browser's timers instead of a loop of its own. The
// page keeps the player's files in the browser's storage under /kept and
// preloads the artwork under /shared.
#include <SDL.h>

#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "app/frame_clock.h"
#include "app/loop_screen.h"
#include "app/recorded_run.h"
#include "app/timer_lateness.h"
#include "base/problem_report.h"
#include "base/text_lines.h"
#include "platform/atomic_file.h"
#include "platform/browser.h"
#include "platform/files.h"
#include "sdl/data_folders.h"
#include "sdl/frame_clock_host.h"
#include "sdl/window_session.h"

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
  std::unique_ptr<std::FILE, CloseFile> record;  // open until the session has ended
  glimdra::sdl::WindowSession session;
  glimdra::GameScreen screen;
  std::unique_ptr<glimdra::sdl::SdlFrameClockHost> host;
  std::unique_ptr<glimdra::FrameClock> clock;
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

// A run named by ?run=, read and ready to play; none when there is no such
// run or it cannot be read (told on the page).
std::optional<glimdra::RecordedRun> OpenRun() {
  const std::string path = OpenedFile("run");
  if (path.empty()) return std::nullopt;
  std::string text, why;
  glimdra::RecordedRun run;
  if (!glimdra::ReadRunFile(path, text, why) || !glimdra::ParseRecordedRun(text, run, why)) {
    browser::TellProblem("the run cannot be played: " + why);
    return std::nullopt;
  }
  return run;
}

// Levels that do not load are told on the page, which plays the built-in
// ones instead (and no run); the warnings of levels that load go to the
// console.
int TellLevels(const std::string& report, bool loaded, const glimdra::RecordedRun*) {
  if (!loaded)
    TellLines(report);
  else if (!report.empty())
    std::fputs(report.c_str(), stderr);
  return 0;
}

void EndGame() {
  Page& p = *page;
  const bool recorded = p.session.FinishRecording();
  p.record.reset();  // closed, so that the page reads the whole run
  // Told while the last picture is freshly on the canvas (a WebGL canvas
  // keeps it only until the browser has shown it), so that the page can
  // keep a copy in view under its notice.
  p.session.Window().HoldQuickRepaints(false);
  p.session.Window().Repaint();
  browser::GameEnded(recorded ? RecordPath : "");
  p.clock.reset();
  p.host.reset();
  p.session.End();
  delete page;
  page = nullptr;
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
  if (!p.session.Window().HoldsPictures()) return false;
  const uint64_t wait = p.session.Window().ShowHeldPicture();
  if (p.session.Window().HoldsPictures()) {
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
  if (p.session.Window().QuitRequested()) return EndGame();
  if (ShowingHeldPictures(p)) return;
  uint64_t wait = p.clock->TimeToNextTick(p.host->Now());
  if (wait <= timerLateness.Earliness()) {
    p.host->WaitPrecisely(wait);
    p.clock->Step(*p.host);
    if (p.session.Window().QuitRequested()) return EndGame();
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
  page = new Page;
  Page& p = *page;
  glimdra::sdl::WindowSetup setup;
  setup.Playback = OpenRun();
  if (!setup.Playback) setup.Levels.LevelsFile = setup.PackPath = OpenedFile("pack");
  setup.TellLevels = TellLevels;
  setup.PlaybackEnded = "the run has been played to its end; Escape ends the game";
  if (!glimdra::sdl::UserDataFolders(KeptFolder, SharedFolder, setup.Folders)) {
    browser::TellProblem("cannot use the browser's storage; settings are not kept");
    setup.Folders = {"", SharedFolder};
  }
  setup.OptionsPath = OptionsPath;
  std::string ignored;
  if (browser::PageParameter("record", ignored)) {
    p.record.reset(std::fopen(RecordPath, "w"));
    if (!p.record) browser::TellProblem("cannot record the run");
  }
  setup.Record = p.record.get();
  setup.RecordName = "glimdra.run";
  setup.RecordMustBegin = false;
  setup.Program = "Glimdra II " GLIMDRA_VERSION;
  setup.Scale = 1;  // the page scales the picture itself; the canvas keeps its own size
  setup.FullScreen = false;
  setup.HoldQuickRepaints = true;
  if (const int status = p.session.Open(std::move(setup))) return status;
  browser::GameShowing();
  p.host =
      std::make_unique<glimdra::sdl::SdlFrameClockHost>(p.session.Window(), p.session.Router(), p.screen);
  p.host->OnTickStarting = [] { browser::NoteTickStarting(); };
  p.clock = std::make_unique<glimdra::FrameClock>(p.host->Now());
  SDL_AddEventWatch(InputArrived, nullptr);
  Step();
  return 0;
}
