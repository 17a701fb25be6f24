// The game's state machine: the top-level state, the variables of the game in
// progress, the per-tick dispatcher, the pause and the mouse-as-space rule.
#pragma once
#include <cstdint>

#include "gfx/surface.h"

namespace glimdra {

enum GameStateValue : int32_t {
  gsStart = -1,
  gsPlay = 0,
  gsLevelSlide = 1,
  gsMenu = 2,
  gsWinners = 3,
  gsStory = 4,
  gsEnterName = 5,
};

struct GameUnit {
  int32_t GameState = gsStart;
  bool PracticeMode = false;
  bool Paused = false;
  int64_t Score = 0;
  int64_t LevelStartScore = 0;
  int32_t Lives = 5;
  int32_t MouseX = 0;
  int32_t MouseY = 0;
  int32_t MenuSel = 1;
  int32_t CrackLevel = 1;
  int32_t NewWinnerRank = 0;
  // Where all game drawing goes: the visible surface, or the back buffer
  // while a whole picture is composed for the dissolve.
  Surface* DrawTarget = nullptr;
  Surface* EFXScreen = nullptr;
};
extern GameUnit Game;

void InitGame();
void GameTick();
void PauseGame();
bool CheckPause();
bool PauseTick();
void MouseClick();
void MouseRelease();

// Shows what this tick drew: the visible surface is repainted through the
// window host.
void RefreshScreen();

}  // namespace glimdra
