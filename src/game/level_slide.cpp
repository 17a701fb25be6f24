// The slide from one maze to the next, and the hero's fall out of the maze
// when a life is lost.
#include "game/level_slide.h"

#include <string>

#include "base/window_host.h"
#include "game/game.h"
#include "game/maze_canvas.h"
#include "game/maze_rules.h"
#include "game/playfield.h"
#include "gamedata/levels.h"
#include "gfx/bitmap_font.h"
#include "gfx/dissolve.h"
#include "gfx/game_graphics.h"
#include "sound/sound.h"

namespace glimdra {

SlideUnit Slide;

namespace {

// The sheets of the outgoing maze that are dithered while it slides away.
void SetMazeSheetsMode(uint16_t mode) {
  for (TAnimBitmap* sheet :
       {&GGraph.brk09, &GGraph.Heart, &GGraph.Key, &GGraph.Treas10, &GGraph.Treas11r, &GGraph.Clsm}) {
    sheet->Mode = mode;
  }
}

void DrawAtOwnPlace(const TAnimBitmap& sheet) { DrawFrame(sheet, 1, Canvas(), sheet.OffsetX, sheet.OffsetY); }

void DrawSlideStep() {
  Surface& canvas = Canvas();
  DrawAtOwnPlace(GGraph.Field9);
  for (int32_t i = 1; i <= StarCount; ++i) MoveStar(i);

  // Both mazes share this one floor entry, so it is set before each DrawMaze; the new level's
  // style comes last and stays for play.
  Playfield.TileFrames[fkFloor] = Levels.PrevFloorStyle + 1;
  SetMazeSheetsMode(ModeHalfTone);
  DrawMaze(Slide.SlideOffset, Levels.PrevFloor, Levels.PrevItems);

  Playfield.TileFrames[fkFloor] = Levels.FloorStyle + 1;
  SetMazeSheetsMode(ModeKeyed);
  // The mazes stay 360 pixels apart: the first step draws them at 4 and -356, the last at 356 and
  // -4. At 360 nothing is drawn and play begins.
  DrawMaze(Slide.SlideOffset - SlideDistance, Levels.Floor, Levels.Items);

  DrawHud();

  ClearChecker(canvas, 220, 175, 200, 50);
  OutlineBlock(canvas, 220, 175, 200, 50, 3);
  WriteTextCentred(GGraph.FNT6SCB, 320, 185, "Level " + std::to_string(Levels.LevelNo), canvas);
  WriteTextCentred(GGraph.FNT6SYB, 320, 203, Levels.LevelName, canvas);

  Levels.LevelTicks = 0;
  DrawAtOwnPlace(GGraph.fr_up3);
  DrawAtOwnPlace(GGraph.fr_lf2);
  DrawAtOwnPlace(GGraph.fr_rt2);
  Host().Repaint();
}

}  // namespace

// Must run before the next level is loaded, since it keeps the current maze as the outgoing one.
void BeginLevelSlide() {
  Game.GameState = gsLevelSlide;
  Slide.SlideOffset = 0;
  Levels.PrevFloorStyle = Levels.FloorStyle;
  Levels.PrevFloor = Levels.Floor;
  Levels.PrevItems = Levels.Items;
}

// The whole slide runs inside a single GameTick, so the pause key is not looked at until it is
// over.
void RunLevelSlide() {
  PlaySoundOnce(LevelSlideSound);
  while (Game.GameState != gsPlay) {
    Slide.SlideOffset += SlideStep;
    if (Slide.SlideOffset >= SlideDistance) {
      Slide.SlideOffset = 0;
      Game.GameState = gsPlay;
      Levels.LevelTicks = 0;
      break;
    }
    DrawSlideStep();
  }
}

void DieStep() {
  if (Hero.ActionStep == 1) PlaySoundOnce(LifeLostSound);
  const int32_t s = ++Hero.ActionStep;
  if (s <= 15) {
    Hero.PlayerFrame = 33;
    PlayerToScreen();
    // A dithered copy trails the falling hero by 16 x s pixels.
    GGraph.cbw.Mode = ModeHalfTone;
    DrawPlayer(33, Playfield.PlayerX, Playfield.PlayerY + 16 * (s - 1) * s);
    GGraph.cbw.Mode = ModeKeyed;
    // The drop grows with the square of the step: at step 3 the hero is 144 pixels down and his
    // copy 96. The maze is drawn after both, so they fall behind it.
    DrawPlayer(33, Playfield.PlayerX, Playfield.PlayerY + 16 * s * s);
    DrawMaze(0, Levels.Floor, Levels.Items);
  }
  if (s == 16) LoseLife();
}

void LoseLife() {
  Game.Lives -= 1;
  // Lives counts the spare ones: play goes on at 0, and only the loss after that ends it.
  if (Game.Lives < 0) {
    Game.GameState = gsMenu;
    return;
  }
  Game.Score = Game.LevelStartScore;
  Surface* remembered = Game.DrawTarget;
  StartLevel();
  DrawHud();
  // The restarted level is composed in the back buffer. DrawTarget must be put back before
  // Dissolve, which uses it as the destination; with either surface missing the dissolve is
  // skipped.
  Game.DrawTarget = Game.EFXScreen;
  DrawPlayfield();
  DrawHud();
  Game.DrawTarget = remembered;
  if (Game.EFXScreen && Game.DrawTarget) Dissolve(*Game.EFXScreen, *Game.DrawTarget);
}

}  // namespace glimdra
