// One tick of play: the hero's moves from the keys, and what each floor kind
// does when the hero arrives on it or stands on it.
#include "game/maze_rules.h"

#include "base/key_array.h"
#include "base/random.h"
#include "game/game.h"
#include "game/level_slide.h"
#include "game/maze_items.h"
#include "game/maze_modes.h"
#include "game/playfield.h"
#include "gamedata/levels.h"
#include "sound/sound.h"

namespace glimdra {

HeroUnit Hero;

namespace {

// Hero frames of the cbw sheet, by direction 1..4 and step.
constexpr int32_t WalkFrames[5][3] = {{1, 1, 1}, {1, 9, 10}, {1, 5, 6}, {1, 7, 8}, {1, 11, 12}};
constexpr int32_t JumpFrames[5][5] = {
    {1, 1, 1, 1, 1}, {1, 25, 26, 27, 28}, {1, 17, 18, 19, 20}, {1, 21, 22, 23, 24}, {1, 29, 30, 31, 32}};

bool Inside1To10(int32_t v) { return v >= 1 && v <= MazeSize; }

// Moves the target by `distance` cells for the first direction key that is
// down. A walk stops at the edge; a jump that would leave the maze is not
// shortened but dropped.
void MoveTargetByKeys(int32_t distance, bool clampAtEdge) {
  auto shift = [&](int32_t& value, int32_t delta) {
    const int32_t moved = value + delta;
    if (Inside1To10(moved)) {
      value = moved;
    } else if (clampAtEdge) {
      value = moved < 1 ? 1 : MazeSize;
    }
  };
  if (IsKeyDown(vk::Left) || IsKeyDown(vk::KeyX)) {
    shift(Hero.TargetCol, -distance);
  } else if (IsKeyDown(vk::Right) || IsKeyDown(vk::KeyD)) {
    shift(Hero.TargetCol, +distance);
  } else if (IsKeyDown(vk::Up) || IsKeyDown(vk::KeyZ)) {
    shift(Hero.TargetRow, -distance);
  } else if (IsKeyDown(vk::Down) || IsKeyDown(vk::KeyC)) {
    shift(Hero.TargetRow, +distance);
  }
}

void DirectionFromTarget() {
  if (Hero.TargetCol > Hero.PlayerCol) {
    Hero.Direction = dirRight;
  } else if (Hero.TargetCol < Hero.PlayerCol) {
    Hero.Direction = dirLeft;
  } else if (Hero.TargetRow > Hero.PlayerRow) {
    Hero.Direction = dirDown;
  } else if (Hero.TargetRow < Hero.PlayerRow) {
    Hero.Direction = dirUp;
  } else {
    Hero.Direction = dirNone;
    Hero.Action = acIdle;
  }
}

// Stops the hero on its own cell in a mode that runs without keys.
void HaltIn(int32_t action) {
  Hero.TargetCol = Hero.PlayerCol;
  Hero.TargetRow = Hero.PlayerRow;
  Hero.Direction = dirNone;
  Hero.Action = action;
}

void CrumbleUnderHero() {
  PlaySoundOnce(CrumbleSound);
  Hero.TargetCol = Hero.PlayerCol;
  Hero.TargetRow = Hero.PlayerRow;
  Levels.Floor(Hero.PlayerCol, Hero.PlayerRow) = fkHole;
}

// The effects shared by arriving and standing.
bool CommonCellEffect(int32_t kind) {
  switch (kind) {
    case fkHole:
    case fkGap: HaltIn(acFall); return true;
    case fkPortal: HaltIn(acPortal); return true;
    case fkExit: HaltIn(acExit); return true;
    case fkCrumble: CrumbleUnderHero(); return true;
    default: return false;
  }
}

void ArrivalEffect() {
  const int32_t col = Hero.PlayerCol;
  const int32_t row = Hero.PlayerRow;
  const int32_t kind = Levels.Floor(col, row);
  if (CommonCellEffect(kind)) return;
  switch (kind) {
    case fkLift:
      // The lift leaves its place with the hero on it.
      Hero.Action = acLift;
      Levels.Floor(col, row) = fkHole;
      NextLiftCell();
      break;
    case fkRotor: RotateRing(col, row); break;
    case fkSwitch: SwitchAhead(col, row); break;
    default: break;
  }
}

void StandingEffect() {
  const int32_t col = Hero.PlayerCol;
  const int32_t row = Hero.PlayerRow;
  const int32_t kind = Levels.Floor(col, row);
  if (CommonCellEffect(kind)) return;
  // Rotors and switches repeat every second tick while the hero waits.
  if (Levels.AnimTicks % 2 != 0) return;
  if (kind == fkRotor) RotateRing(col, row);
  if (kind == fkSwitch) SwitchAhead(col, row);
}

void RunModeStep() {
  switch (Hero.Action) {
    case acLift: LiftStep(); break;
    case acAppear: AppearStep(); break;
    case acPortal: PortalStep(); break;
    case acFall: FallStep(); break;
    case acDie: DieStep(); break;
    case acExit: ExitStep(); break;
    default: break;
  }
}

bool KeyDrivenMode() { return Hero.Action == acIdle || Hero.Action == acWalk || Hero.Action == acJump; }

void MovingTick() {
  Game.Score += Levels.Floor(Hero.TargetCol, Hero.TargetRow);
  ++Hero.ActionStep;
  const int32_t limit = Hero.Action == acJump ? 4 : 2;
  if (Hero.ActionStep > limit) {
    Hero.ActionStep = 0;
    Hero.PlayerCol = Hero.TargetCol;
    Hero.PlayerRow = Hero.TargetRow;
    Hero.Action = acIdle;
    Hero.LastDirection = Hero.Direction;
    ArrivalEffect();
    const bool halted =
        Hero.Action == acLift || Hero.Action == acPortal || Hero.Action == acFall || Hero.Action == acExit;
    if (!halted) {
      // A held key chains the next move into the arrival tick.
      ReadMoveKeys();
      if (Hero.Direction != dirNone) Hero.ActionStep = 1;
    }
  }
  Hero.PlayerFrame = 1;
  const int32_t dir = Hero.Direction;
  if (dir >= dirLeft && dir <= dirDown) {
    if (Hero.Action == acJump && Hero.ActionStep >= 1 && Hero.ActionStep <= 4) {
      Hero.PlayerFrame = JumpFrames[dir][Hero.ActionStep];
    } else if (Hero.Action == acWalk && Hero.ActionStep >= 1 && Hero.ActionStep <= 2) {
      Hero.PlayerFrame = WalkFrames[dir][Hero.ActionStep];
    }
  }
  DrawHeroAt(Hero.PlayerFrame);
}

void StandingTick() {
  Hero.PlayerFrame = Random(100) == 0 ? 2 : 1;
  Hero.ActionStep = 0;
  StandingEffect();
  DrawHeroAt(Hero.PlayerFrame);
}

}  // namespace

void StartLevel() {
  Game.LevelStartScore = Game.Score;
  LoadLevel();
  if (Game.PracticeMode) {
    for (int32_t& item : Levels.Items.Cells) {
      if (item == itFriend) item = itNone;
    }
  }
  Playfield.TileFrames[fkFloor] = Levels.FloorStyle + 1;
  Hero.PlayerCol = Hero.TargetCol = Levels.StartCol;
  Hero.PlayerRow = Hero.TargetRow = Levels.StartRow;
  Hero.PlayerFrame = 1;
  Hero.ActionStep = 1;
  Hero.Direction = dirNone;
  Hero.LastDirection = dirNone;
  Hero.Action = acAppear;
}

void StartLevelWithFullAppearance() {
  StartLevel();
  // From step 0 the appearance shows both of its pictures.
  Hero.ActionStep = 0;
}

void PlayTick() {
  CollectItem(Hero.TargetCol, Hero.TargetRow);
  RunModeStep();
  if (!KeyDrivenMode()) return;
  if (Hero.Action == acIdle) ReadMoveKeys();
  if (Hero.Direction != dirNone) {
    MovingTick();
  } else {
    StandingTick();
  }
}

void ReadMoveKeys() {
  Hero.Action = Levels.Floor(Hero.PlayerCol, Hero.PlayerRow) == fkJump ? acJump : acWalk;
  if (Hero.Action == acJump) {
    ReadJumpKeys();
    return;
  }
  MoveTargetByKeys(1, true);
  DirectionFromTarget();
}

void ReadJumpKeys() {
  MoveTargetByKeys(2, false);
  DirectionFromTarget();
}

}  // namespace glimdra
