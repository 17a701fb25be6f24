// The program's message loop and frame clock: events between ticks, and one
// game tick 50 ms after the previous tick returned.
#pragma once

namespace glimdra::sdl {

class GameWindow;

// Runs until the game or the window system asks the program to end.
void RunMessageLoop(GameWindow& window);

}  // namespace glimdra::sdl
