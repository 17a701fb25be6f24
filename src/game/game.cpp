// Being written: placeholder so the tree links.
#include "game/game.h"

namespace glimdra {
GameUnit Game;
void InitGame() {}
void GameTick() {}
void PauseGame() {}
bool CheckPause() { return false; }
bool PauseTick() { return false; }
void MouseClick() {}
void MouseRelease() {}
void RefreshScreen() {}
}  // namespace glimdra
