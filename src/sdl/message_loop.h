// The program's message loop: events between ticks, and one game tick when
// the frame clock says it is due.
#pragma once

namespace glimdra::sdl {

class EventRouter;
class GameWindow;

// Runs until the game or the window system asks the program to end; every
// event goes through `router`.
void RunMessageLoop(GameWindow& window, EventRouter& router);

}  // namespace glimdra::sdl
