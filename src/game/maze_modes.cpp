// One tick of each self-running action mode: the lift ride, appearing,
// vanishing through a portal or an exit, and falling.
#include "game/maze_modes.h"

#include "base/random.h"
#include "game/maze_canvas.h"
#include "game/maze_items.h"
#include "game/maze_rules.h"
#include "game/playfield.h"
#include "gamedata/levels.h"
#include "gfx/game_graphics.h"
#include "sound/sound.h"

namespace glimdra {

// Runs the hero modes that need no keys, one tick per call: RunModeStep picks the function by
// Hero.Action, and Hero.ActionStep counts the ticks. When its count runs out, each mode hands
// over: a portal to appearing and then idle, a fall to dying, an exit to CompleteLevel. A lift
// starts its count again for every cell until it lands.
void DrawHeroAt(int32_t frame) {
  PlayerToScreen();
  DrawPlayer(frame, Playfield.PlayerX, Playfield.PlayerY);
}

void LiftStep() {
  if (Hero.ActionStep == 1) PlaySoundOnce(LiftSound);
  if (Hero.ActionStep == 0) {
    NextLiftCell();
    // With no hole or gap ahead, NextLiftCell has already put the lift back into the floor and set
    // acIdle.
    if (Hero.Action != acLift) {
      PlaySoundOnce(LiftLandingSound);
      DrawPlayfield();  // the landed lift is part of the maze from now on
      return;
    }
  }
  const int32_t s = ++Hero.ActionStep;
  PlayerToScreen();
  int32_t x = Playfield.PlayerX;
  int32_t y = Playfield.PlayerY - 4;
  // Eight steps of 4 and 2 pixels add up to 32 and 16, one cell of the isometric grid.
  switch (Hero.Direction) {
    case dirLeft:
      x -= 4 * s;
      y += 2 * s;
      break;
    case dirRight:
      x += 4 * s;
      y -= 2 * s;
      break;
    case dirUp:
      x -= 4 * s;
      y -= 2 * s;
      break;
    case dirDown:
      x += 4 * s;
      y += 2 * s;
      break;
    default: break;
  }
  Playfield.PlayerX = x;
  Playfield.PlayerY = y;
  TAnimBitmap& tiles = GGraph.brk09;
  DrawFrame(tiles, s % 4 + Playfield.TileFrames[fkLift], Canvas(), tiles.OffsetX + x, tiles.OffsetY + y);
  DrawPlayer(Random(100) / 99 + 1, x, y);
  if (s >= 8) {
    Hero.ActionStep = 0;
    Hero.PlayerCol = Hero.TargetCol;
    Hero.PlayerRow = Hero.TargetRow;
  }
}

void AppearStep() {
  if (Hero.ActionStep == 1) PlaySoundOnce(AppearSound);
  ++Hero.ActionStep;
  // From step 0 the calls draw frames 4 and 3, from step 1 only frame 3. The last call draws
  // nothing, as PlayTick goes on to the idle hero in the same tick.
  if (Hero.ActionStep > 2) {
    Hero.ActionStep = 0;
    Hero.PlayerFrame = 1;
    Hero.Action = acIdle;
    return;
  }
  DrawHeroAt(5 - Hero.ActionStep);
}

void PortalStep() {
  if (Hero.ActionStep == 1) PlaySoundOnce(VanishSound);
  ++Hero.ActionStep;
  if (Hero.ActionStep <= 2) {
    DrawHeroAt(Hero.ActionStep + 2);
    return;
  }
  // The portal cell itself qualifies, so the search always ends.
  int32_t col = 0;
  int32_t row = 0;
  do {
    col = Random(10) + 1;
    row = Random(10) + 1;
  } while (Levels.Floor(col, row) == fkHole || Levels.Floor(col, row) == fkGap ||
           Levels.Floor(col, row) == fkExit);
  Hero.PlayerCol = Hero.TargetCol = col;
  Hero.PlayerRow = Hero.TargetRow = row;
  Hero.ActionStep = 0;
  Hero.PlayerFrame = 1;
  Hero.Action = acAppear;
  // Without a last direction SwitchAhead does nothing until the hero has moved.
  Hero.LastDirection = dirNone;
}

void ExitStep() {
  if (Hero.ActionStep == 1) PlaySoundOnce(VanishSound);
  ++Hero.ActionStep;
  if (Hero.ActionStep <= 2) {
    DrawHeroAt(Hero.ActionStep + 2);
    return;
  }
  CompleteLevel();
}

void FallStep() {
  if (Hero.ActionStep % 2 == 0) PlaySoundOnce(FallSound);
  ++Hero.ActionStep;
  // Steps 1 to 7 show frames 15, 16, 14, 15, 16, 14, 15.
  DrawHeroAt(Hero.ActionStep % 3 + 14);
  if (Hero.ActionStep > 6) {
    Hero.ActionStep = 0;
    Hero.PlayerFrame = 1;
    Hero.Action = acDie;
  }
}

}  // namespace glimdra
