// Being written: placeholder so the tree links.
#include "game/playfield.h"

namespace glimdra {

PlayfieldUnit Playfield;
void DrawPlayfield() {}
void DrawMaze(int32_t, const Grid&, const Grid&) {}
void MoveStar(int32_t) {}
void PlayerToScreen() {}
void DrawPlayer(int32_t, int32_t, int32_t) {}
void DrawHud() {}

}  // namespace glimdra
