#include "sdl/frame_clock_host.h"

#include <SDL.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "app/loop_screen.h"
#include "sdl/event_router.h"
#include "sdl/game_window.h"
#include "sdl/high_res_clock.h"

namespace glimdra::sdl {

namespace {

// Opt-in trace of the frame clock for measurements: when GLIMDRA_TICK_LOG
// names a file, one line per tick: the monotonic times in microseconds at
// which the tick started and returned, and the microseconds its last picture
// took to reach the display.
std::FILE* OpenTickLog() {
  const char* name = std::getenv("GLIMDRA_TICK_LOG");
  std::FILE* log = name && *name ? std::fopen(name, "a") : nullptr;
  if (log) std::setvbuf(log, nullptr, _IOLBF, 0);  // lines survive a killed process
  return log;
}

}  // namespace

SdlFrameClockHost::SdlFrameClockHost(GameWindow& window, EventRouter& router, LoopScreen& screen)
    : window_(window), router_(router), screen_(screen), tickLog_(OpenTickLog()) {}

SdlFrameClockHost::~SdlFrameClockHost() {
  if (tickLog_) std::fclose(tickLog_);
}

uint64_t SdlFrameClockHost::Now() { return NowMicroseconds(); }

void SdlFrameClockHost::HandleEvents() {
  SDL_Event event;
  while (!window_.QuitRequested() && SDL_PollEvent(&event)) router_.Handle(event);
}

bool SdlFrameClockHost::Ended() { return window_.QuitRequested(); }

void SdlFrameClockHost::Present() { screen_.Present(); }

void SdlFrameClockHost::WaitForEvents(uint64_t microseconds) {
  // SDL's wait counts whole milliseconds; rounding up keeps a short wait
  // from becoming a poll in a loop, and the clock leaves it a few
  // milliseconds of room before the tick. The event stays queued for the
  // next step.
  SDL_WaitEventTimeout(nullptr, static_cast<int>((microseconds + 999) / 1000));
}

void SdlFrameClockHost::WaitPrecisely(uint64_t microseconds) {
  // The system's sleep wakes a little late (its timer slack), so it is
  // asked for a little less and the last few microseconds are yielded away.
  constexpr uint64_t Slack = 100;
  const uint64_t end = Now() + microseconds;
  for (uint64_t now = Now(); now < end; now = Now()) {
    if (end - now > Slack)
      std::this_thread::sleep_for(std::chrono::microseconds(end - now - Slack));
    else
      std::this_thread::yield();
  }
}

uint64_t SdlFrameClockHost::RunTick() {
  if (OnTickStarting) OnTickStarting();
  const uint64_t started = tickLog_ ? Now() : 0;
  const uint64_t shownBefore = window_.PicturesShown();
  screen_.Tick();
  const uint64_t showing = window_.PicturesShown() != shownBefore ? window_.LastShowingMicroseconds() : 0;
  if (tickLog_)
    std::fprintf(tickLog_, "%llu %llu %llu\n", static_cast<unsigned long long>(started),
                 static_cast<unsigned long long>(Now()), static_cast<unsigned long long>(showing));
  return showing;
}

}  // namespace glimdra::sdl
