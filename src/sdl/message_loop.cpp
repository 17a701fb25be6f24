#include "sdl/message_loop.h"

#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "app/frame_clock.h"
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

// The frame clock on SDL: the high-resolution counter, SDL's event queue and
// wait, and the screen's tick and present.
class SdlFrameClockHost final : public FrameClockHost {
 public:
  SdlFrameClockHost(GameWindow& window, EventRouter& router, LoopScreen& screen)
      : window_(window), router_(router), screen_(screen) {}
  ~SdlFrameClockHost() override {
    if (tickLog_) std::fclose(tickLog_);
  }
  SdlFrameClockHost(const SdlFrameClockHost&) = delete;
  SdlFrameClockHost& operator=(const SdlFrameClockHost&) = delete;

  uint64_t Now() override { return NowMicroseconds(); }

  void HandleEvents() override {
    SDL_Event event;
    while (!window_.QuitRequested() && SDL_PollEvent(&event)) router_.Handle(event);
  }

  bool Ended() override { return window_.QuitRequested(); }

  void Present() override { screen_.Present(); }

  void WaitForEvents(uint64_t microseconds) override {
    // SDL's wait counts whole milliseconds; rounding up keeps a short wait
    // from becoming a poll in a loop, and the clock leaves it a few
    // milliseconds of room before the tick. The event stays queued for the
    // next step.
    SDL_WaitEventTimeout(nullptr, static_cast<int>((microseconds + 999) / 1000));
  }

  void WaitPrecisely(uint64_t microseconds) override {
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

  uint64_t RunTick() override {
    const uint64_t started = tickLog_ ? Now() : 0;
    const uint64_t shownBefore = window_.PicturesShown();
    screen_.Tick();
    const uint64_t showing = window_.PicturesShown() != shownBefore ? window_.LastShowingMicroseconds() : 0;
    if (tickLog_)
      std::fprintf(tickLog_, "%llu %llu %llu\n", static_cast<unsigned long long>(started),
                   static_cast<unsigned long long>(Now()), static_cast<unsigned long long>(showing));
    return showing;
  }

 private:
  GameWindow& window_;
  EventRouter& router_;
  LoopScreen& screen_;
  std::FILE* tickLog_ = OpenTickLog();
};

}  // namespace

void RunMessageLoop(GameWindow& window, EventRouter& router, LoopScreen& screen) {
  // The ticks are timed on this thread, so it asks for the priority the
  // timer's own thread had; where the system refuses, the clock still runs,
  // only later when the machine is busy.
  SDL_SetThreadPriority(SDL_THREAD_PRIORITY_TIME_CRITICAL);
  SdlFrameClockHost host(window, router, screen);
  FrameClock clock(host.Now());
  while (!window.QuitRequested()) {
    clock.Step(host);
    if (!window.QuitRequested()) clock.WaitForNextStep(host);
  }
}

}  // namespace glimdra::sdl
