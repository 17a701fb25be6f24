#include "message_loop.h"

#include <SDL.h>

#include "game_window.h"
#include "key_map.h"
#include "shell/form.h"

namespace glimdra::sdl {

namespace {

void HandleEvent(const SDL_Event& event, GameWindow& window) {
  switch (event.type) {
    case SDL_QUIT: window.RequestQuit(); break;
    case SDL_KEYDOWN: FormKeyDown(VirtualKeyOf(event.key.keysym.sym)); break;
    case SDL_KEYUP: FormKeyUp(VirtualKeyOf(event.key.keysym.sym)); break;
    case SDL_MOUSEBUTTONDOWN: ScreenMouseDown(event.button.x, event.button.y); break;
    case SDL_MOUSEBUTTONUP: ScreenMouseUp(event.button.x, event.button.y); break;
    case SDL_MOUSEMOTION: ScreenMouseMove(event.motion.x, event.motion.y); break;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) AppDeactivate();
      if (event.window.event == SDL_WINDOWEVENT_EXPOSED) window.Repaint();
      break;
    default: break;
  }
}

}  // namespace

void RunMessageLoop(GameWindow& window) {
  Uint64 nextTick = SDL_GetTicks64() + TickMilliseconds;
  while (!window.QuitRequested()) {
    const Uint64 now = SDL_GetTicks64();
    if (now >= nextTick) {
      FormTimer();
      // The clock restarts when the tick has returned: a slow tick delays
      // the next one instead of letting ticks queue up.
      nextTick = SDL_GetTicks64() + TickMilliseconds;
      continue;
    }
    SDL_Event event;
    if (SDL_WaitEventTimeout(&event, static_cast<int>(nextTick - now))) {
      HandleEvent(event, window);
      while (!window.QuitRequested() && SDL_PollEvent(&event)) HandleEvent(event, window);
    }
  }
}

}  // namespace glimdra::sdl
