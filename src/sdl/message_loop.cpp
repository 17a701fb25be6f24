#include "sdl/message_loop.h"

#include <SDL.h>

#include "app/frame_clock.h"
#include "platform/stop_signals.h"
#include "sdl/frame_clock_host.h"
#include "sdl/game_window.h"

namespace glimdra::sdl {

void RunMessageLoop(GameWindow& window, EventRouter& router, LoopScreen& screen) {
  // The ticks are timed on this thread, so it asks for the priority the
  // timer's own thread had; where the system refuses, the clock still runs,
  // only later when the machine is busy.
  SDL_SetThreadPriority(SDL_THREAD_PRIORITY_TIME_CRITICAL);
  SdlFrameClockHost host(window, router, screen);
  FrameClock clock(host.Now());
  // A stop signal ends the loop even where a closed window would be asked
  // about first (the editor with unsaved changes): the system will not wait.
  const auto ending = [&window] { return window.QuitRequested() || StopSignalCaught(); };
  while (!ending()) {
    clock.Step(host);
    if (!ending()) clock.WaitForNextStep(host);
  }
}

}  // namespace glimdra::sdl
