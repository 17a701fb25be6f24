// The program's message loop: events between ticks, and one game tick when
// the frame clock says it is due.
#pragma once

namespace glimdra::sdl {

class GameWindow;

// Runs until the game or the window system asks the program to end.
void RunMessageLoop(GameWindow& window);

}  // namespace glimdra::sdl
