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

void StartNewGame(bool practice) {
  // The empty maze is what the level slide moves away.
  Levels.Floor.Fill(0);
  Levels.Items.Fill(0);
  Game.PracticeMode = false;
  Levels.LevelNo = 0;
  Game.Score = 0;
  Levels.Saved = 0;
  Game.Lives = 5;
  if (practice) {
    Game.PracticeMode = true;
    Levels.LevelNo = Game.CrackLevel - 1;
  }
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

}  // namespace glimdra
