// Being written: placeholder so the tree links.
#include "game/maze_rules.h"

namespace glimdra {

HeroUnit Hero;
void StartLevel() {}
void PlayTick() {}
void ReadMoveKeys() {}
void ReadJumpKeys() {}
void NextLiftCell() {}
void RotateRing(int32_t, int32_t) {}
void SwitchAhead(int32_t, int32_t) {}
void ToggleBridges() {}
void ApplyTimeOut() {}

}  // namespace glimdra
