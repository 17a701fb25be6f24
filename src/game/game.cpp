/*
 * Drives the game one tick at a time: a pause takes the whole tick, otherwise the counters advance
 * and the handler for Game.GameState runs. Handlers change screens by assigning GameState. Pausing
 * copies the picture to EFXScreen, which the block shuffle then reads from and keeps up to date.
 */
#include "game/game.h"

#include "base/key_array.h"
#include "base/random.h"
#include "base/window_host.h"
#include "game/level_slide.h"
#include "game/maze_rules.h"
#include "game/menu.h"
#include "game/playfield.h"
#include "game/screens.h"
#include "gamedata/levels.h"
#include "gamedata/settings.h"
#include "gfx/anim_bitmap.h"
#include "gfx/bitmap_font.h"
#include "gfx/game_graphics.h"
#include "sound/sound.h"

namespace glimdra {

GameUnit Game;

namespace {

constexpr int32_t CounterWrap = 65535;

void AdvanceCounter(int32_t& counter) {
  ++counter;
  if (counter > CounterWrap) counter = 0;
}

// Play has ended when GameState turned to gsMenu during the play sequence:
// a good enough score goes to the name entry, anything else to the menu.
void EndPlay() {
  // LevelStartScore counts here, not Score, so points from an unfinished level are left out;
  // CompleteLevel copies the final score into it before it ends play. A tie with entry 9 earns no
  // place.
  const bool earnedPlace = Settings.WinnersTable[9].Score < Game.LevelStartScore;
  if (!earnedPlace || Game.PracticeMode) {
    PlaySoundLoop(MenuMusic);
    ShowMenu();
  } else {
    ShowEnterName();
  }
}

void PlaySequence() {
  DrawPlayfield();
  PlayTick();
  DrawHud();
  if (IsKeyDown(vk::KeyE)) Game.GameState = gsMenu;
  if (Game.GameState == gsMenu) EndPlay();
}

void RunStateHandler() {
  switch (Game.GameState) {
    case gsEnterName: EnterNameTick(); break;
    case gsStory: StoryTick(); break;
    case gsWinners: WinnersTick(); break;
    case gsMenu: MenuTick(); break;
    case gsPlay: PlaySequence(); break;
    case gsLevelSlide: RunLevelSlide(); break;
    default: break;
  }
}

}  // namespace

void RefreshScreen() { Host().Repaint(); }

void InitGame() {
  PlaySoundLoop(TitleMusic);
  Game.MouseX = 0;
  Game.MouseY = 0;
  Game.MenuSel = 1;
  Game.CrackLevel = 1;
  Game.GameState = gsStart;
  Levels.LevelTicks = 0;
  Levels.AnimTicks = 0;
  Levels.BlinkTicks = 0;
  for (int32_t i = 1; i <= StarCount; ++i) {
    TStar& star = Playfield.Stars[static_cast<size_t>(i)];
    star.Colour = 23;
    star.Speed = 2 + Random(15);
    star.X = Random(640);
    star.Y = Random(400);
  }
  Game.Lives = 5;
  Levels.LevelNo = 1;
  Game.Score = 0;
  Levels.Saved = 0;
  Game.Paused = false;
  StartLevel();
}

void GameTick() {
  // A paused tick ends before the counters move, so the level's time stands still.
  if (PauseTick()) return;
  AdvanceCounter(Levels.AnimTicks);
  AdvanceCounter(Levels.LevelTicks);
  const int32_t stateBefore = Game.GameState;
  RunStateHandler();
  // A tick that changed the state is not repainted here; RunLevelSlide, for one, has already
  // repainted at each of its steps.
  if (Game.GameState == stateBefore) RefreshScreen();
}

void PauseGame() {
  if (Game.GameState != gsPlay) return;
  Game.Paused = true;
  // Without this the P still held down would count as a key in CheckPause right afterwards and end
  // the pause in the same tick.
  ClearKeys();
  CopyBlock(*Game.DrawTarget, 0, 0, 640, 400, *Game.EFXScreen, 0, 0);
}

bool CheckPause() {
  if (IsKeyDown(vk::KeyP)) PauseGame();
  // Any key but P ends the pause: P runs PauseGame again, which clears the keys before this test.
  // The keys are cleared here too, so that the one that ended the pause does not also steer play.
  if (AnyKeyDown() && Game.Paused) {
    Game.Paused = false;
    ClearKeys();
  }
  return Game.Paused;
}

namespace {

constexpr int32_t PauseBlock = 20;

// Blocks of the outer ring and of the zone around the pause box never move.
bool IsFixedBlock(int32_t col, int32_t row) {
  const bool outerRing = col == 0 || col == 31 || row == 0 || row == 19;
  // In pixels the zone is x 80 to 559 and y 140 to 259, which holds the whole pause box (from
  // 100,160, 440 by 80) with its shifted outline.
  const bool centreZone = col >= 4 && col <= 27 && row >= 7 && row <= 12;
  return outerRing || centreZone;
}

void SwapPauseBlocks() {
  Surface& screen = *Game.DrawTarget;
  Surface& snapshot = *Game.EFXScreen;
  int32_t swaps = 0;
  while (swaps < 10) {
    const int32_t a = Random(32);
    const int32_t b = Random(20);
    const int32_t c = Random(32);
    const int32_t d = Random(20);
    if (IsFixedBlock(a, b) || IsFixedBlock(c, d)) continue;
    const int32_t ax = a * PauseBlock, ay = b * PauseBlock;
    const int32_t cx = c * PauseBlock, cy = d * PauseBlock;
    CopyBlock(snapshot, ax, ay, PauseBlock, PauseBlock, screen, cx, cy);
    OutlineBlock(screen, cx, cy, PauseBlock, PauseBlock, static_cast<uint8_t>(1 + Random(7)));
    CopyBlock(snapshot, cx, cy, PauseBlock, PauseBlock, screen, ax, ay);
    OutlineBlock(screen, ax, ay, PauseBlock, PauseBlock, static_cast<uint8_t>(1 + Random(7)));
    // The snapshot must follow the screen, outlines included; otherwise a later swap would bring
    // back a block as it looked before it was moved.
    CopyBlock(screen, ax, ay, PauseBlock, PauseBlock, snapshot, ax, ay);
    CopyBlock(screen, cx, cy, PauseBlock, PauseBlock, snapshot, cx, cy);
    ++swaps;
  }
}

}  // namespace

bool PauseTick() {
  if (!CheckPause()) return false;
  SwapPauseBlocks();
  Surface& screen = *Game.DrawTarget;
  ClearChecker(screen, 100, 160, 440, 80);
  OutlineBlock(screen, 101, 161, 440, 80, 0);
  OutlineBlock(screen, 100, 160, 440, 80, 7);
  WriteTextCentred(GGraph.FNT6SWB, 320, 193, "Press Space To Continue", screen);
  DrawFrame(GGraph.fr_up3, 1, screen, GGraph.fr_up3.OffsetX, GGraph.fr_up3.OffsetY);
  RefreshScreen();
  return true;
}

void MouseClick() {
  const int32_t s = Game.GameState;
  if (s == gsMenu || s == gsWinners || s == gsStory || s == gsEnterName || Game.Paused) KeyDown(vk::Space);
}

void MouseRelease() {
  const int32_t s = Game.GameState;
  // Play is left out, so releasing the button does not drop the keys held for the hero.
  if (s == gsMenu || s == gsStory || s == gsEnterName || s == gsWinners) ClearKeys();
}

}  // namespace glimdra
