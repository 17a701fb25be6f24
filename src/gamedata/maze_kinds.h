// What a maze cell holds: its floor kind and its item, the numbers a level's
// letters are read into and the rules (game/maze_rules.h) play on.
#pragma once
#include <cstdint>

namespace glimdra {

enum FloorKind : int32_t {
  fkHole = 0,
  fkFloor = 1,
  fkJump = 2,
  fkLift = 3,
  fkRotor = 4,
  fkSwitch = 5,
  fkPortal = 6,
  fkCrumble = 7,
  fkInvisible = 8,
  fkGap = 9,
  fkBridge = 10,
  fkExit = 11,
};

enum ItemKind : int32_t {
  itNone = 0,
  itHeart = 1,
  itKey = 2,
  itClock = 3,
  itFriend = 4,
  itTreasure1 = 5,
  itTreasure2 = 6,
};

}  // namespace glimdra
