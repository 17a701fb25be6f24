// The desktop's driver of the one frame loop: a step (the events that have
// arrived, the tick when the frame clock says it is due, the present), then
// a wait until the next step.
#pragma once

namespace glimdra {
class LoopScreen;
}

namespace glimdra::sdl {

class EventRouter;
class GameWindow;

// Runs `screen` (the game or the editor) until it or the window system asks
// the program to end; every event goes through `router`.
void RunMessageLoop(GameWindow& window, EventRouter& router, LoopScreen& screen);

}  // namespace glimdra::sdl
