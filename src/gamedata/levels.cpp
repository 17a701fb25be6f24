// Being written: placeholder so the tree links.
#include "gamedata/levels.h"

namespace glimdra {

LevelsUnit Levels;
const char* const LevelTable[LevelTableSize] = {};
void LoadLevel() {}

}  // namespace glimdra
