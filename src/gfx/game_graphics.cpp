// Being written: placeholder so the tree links.
#include "gfx/game_graphics.h"

namespace glimdra {

GGraphUnit GGraph;
void LoadGameGraphics() {}
void ReleaseGameAssets() {}

}  // namespace glimdra
