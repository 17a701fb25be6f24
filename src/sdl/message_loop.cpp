#include "message_loop.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>

#include "event_router.h"
#include "game_window.h"
#include "shell/form.h"

namespace glimdra::sdl {

namespace {

// Opt-in trace of the frame clock for measurements: when GLIMDRA_TICK_LOG
// names a file, one line per tick with the monotonic time in microseconds
// at which the tick starts.
std::FILE* OpenTickLog() {
  const char* name = std::getenv("GLIMDRA_TICK_LOG");
  std::FILE* log = name && *name ? std::fopen(name, "a") : nullptr;
  if (log) std::setvbuf(log, nullptr, _IOLBF, 0);  // lines survive a killed process
  return log;
}

void LogTickStart(std::FILE* log) {
  const Uint64 count = SDL_GetPerformanceCounter(), frequency = SDL_GetPerformanceFrequency();
  const Uint64 micros = count / frequency * 1000000 + count % frequency * 1000000 / frequency;
  std::fprintf(log, "%llu\n", static_cast<unsigned long long>(micros));
}

}  // namespace

void RunMessageLoop(GameWindow& window) {
  EventRouter router(window);
  std::FILE* tickLog = OpenTickLog();
  Uint64 nextTick = SDL_GetTicks64() + TickMilliseconds;
  while (!window.QuitRequested()) {
    const Uint64 now = SDL_GetTicks64();
    if (now >= nextTick) {
      if (tickLog) LogTickStart(tickLog);
      FormTimer();
      // The clock restarts when the tick has returned: a slow tick delays
      // the next one instead of letting ticks queue up.
      nextTick = SDL_GetTicks64() + TickMilliseconds;
      continue;
    }
    SDL_Event event;
    if (SDL_WaitEventTimeout(&event, static_cast<int>(nextTick - now))) {
      router.Handle(event);
      while (!window.QuitRequested() && SDL_PollEvent(&event)) router.Handle(event);
    }
  }
  if (tickLog) std::fclose(tickLog);
}

}  // namespace glimdra::sdl
