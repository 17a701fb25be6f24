// Starting a game from the menu: a full run from level 1, or one level for
// practice.
#include "game/game.h"
#include "game/level_slide.h"
#include "game/maze_rules.h"
#include "game/menu.h"
#include "game/playfield.h"
#include "game/screens_common.h"
#include "gamedata/levels.h"
#include "gfx/dissolve.h"
#include "gfx/game_graphics.h"
#include "sound/sound.h"

namespace glimdra {

namespace {

void StartGame(int32_t level, bool practice) {
  // The empty maze is what the level slide moves away.
  Levels.Floor.Fill(0);
  Levels.Items.Fill(0);
  Game.PracticeMode = practice;
  Levels.LevelNo = level - 1;
  Game.Score = 0;
  Levels.Saved = 0;
  Game.Lives = 5;
  BeginLevelSlide();
  ++Levels.LevelNo;
  StartLevelWithFullAppearance();

  Surface* const previous = Game.DrawTarget;
  Game.DrawTarget = Game.EFXScreen;
  DrawAtOffsets(GGraph.Field9, 1, *Game.DrawTarget);
  for (int32_t i = 1; i <= StarCount; ++i) MoveStar(i);
  DrawAtOffsets(GGraph.fm6, 1, *Game.DrawTarget);
  Game.DrawTarget = previous;

  Dissolve(*Game.EFXScreen, *Game.DrawTarget);
  StopSound();
}

}  // namespace

void StartNewGame(bool practice) { StartGame(practice ? Game.CrackLevel : 1, practice); }

void StartGameOnLevel(int32_t level) { StartGame(level, false); }

}  // namespace glimdra
