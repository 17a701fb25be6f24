// The maze rules: the hero's action modes and one tick of play on the floor
// kinds and items of gamedata/maze_kinds.h.
#pragma once
#include <array>
#include <cstdint>

#include "gamedata/maze_kinds.h"

namespace glimdra {

enum ActionMode : int32_t {
  acIdle = 0,
  acWalk = 1,
  acJump = 2,
  acLift = 3,
  acAppear = 4,
  acPortal = 6,
  acFall = 7,
  acDie = 8,
  acExit = 9,
};

enum Direction : int32_t {
  dirNone = 0,
  dirLeft = 1,
  dirRight = 2,
  dirUp = 3,
  dirDown = 4,
};

struct HeroUnit {
  int32_t PlayerCol = 1;
  int32_t PlayerRow = 1;
  int32_t TargetCol = 1;
  int32_t TargetRow = 1;
  int32_t Direction = dirNone;
  int32_t LastDirection = dirNone;
  int32_t Action = acIdle;
  int32_t ActionStep = 0;
  int32_t PlayerFrame = 1;
};
extern HeroUnit Hero;

void StartLevel();
// StartLevel for a new game or the next level: the hero materialises with
// both of its appearing pictures (a restart after a lost life shows one).
void StartLevelWithFullAppearance();
void PlayTick();
void ReadMoveKeys();
void ReadJumpKeys();
void NextLiftCell();
void RotateRing(int32_t col, int32_t row);
void SwitchAhead(int32_t col, int32_t row);
void ToggleBridges();
// The time-out rule: every tile but exits and holes crumbles, every item not
// on an exit is gone. Run by DrawHud once the clock is below zero.
void ApplyTimeOut();

}  // namespace glimdra
