// The level editor in the game's window: its own loop of events and
// pictures, and the test play of a level through the game itself.
#pragma once
#include <string>

namespace glimdra::sdl {

class EventRouter;
class GameWindow;

// Edits the pack in `path` (absolute) until the player leaves. The pack has
// been opened and put in use by the caller; the game's modules are running.
// The router carries out the window's own shortcuts, as in the game.
void RunEditorLoop(GameWindow& window, EventRouter& router, const std::string& path);

// Opens the pack for editing and puts its levels and its Best Players file
// in use; false (with the reason on stderr) when it exists but does not load.
bool UseEditedPack(const std::string& path);

// The pack path as given on the command line, made absolute before the game
// changes into its data folder.
std::string AbsolutePath(const std::string& path);

}  // namespace glimdra::sdl
