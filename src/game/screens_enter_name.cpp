// The name entry of a new winner: the name typed into the table's spare
// entry, sorted into place with enter.
#include "base/key_array.h"
#include "game/game.h"
#include "game/screens.h"
#include "game/screens_common.h"
#include "gamedata/levels.h"
#include "gamedata/settings.h"
#include "gfx/dissolve.h"
#include "gfx/game_graphics.h"
#include "sound/sound.h"

namespace glimdra {

namespace {

constexpr size_t NameFieldLength = 80;
constexpr size_t MaxTypedLength = 15;
constexpr uint8_t BoxInk = 7;

std::string& NewWinnerName() { return Settings.WinnersTable[WinnerEntries].Name; }

void DrawEnterNamePicture(Surface& target) {
  const TWinner& winner = Settings.WinnersTable[WinnerEntries];
  DrawTextScreen("The Winner", target);
  WriteTextCentred(GGraph.FNT6SYB, 320, 140, "Your score is " + std::to_string(winner.Score) + " points",
                   target);
  WriteTextCentred(GGraph.FNT6SGB, 320, 160, "Enter Your Name Here", target);
  WriteTextCentred(GGraph.FNT6MWB, 320, 190, winner.Name, target);
}

void DrawNameBox(Surface& target) { OutlineBlock(target, 120, 180, 400, 41, BoxInk); }

void AppendIfRoom(char ch) {
  if (NewWinnerName().size() < MaxTypedLength) NewWinnerName() += ch;
}

}  // namespace

void ShowEnterName() {
  PlaySoundOnce(WinnerJingle);
  Game.GameState = gsEnterName;
  NewWinnerName() = Settings.LastWinnerName.substr(0, NameFieldLength);
  Settings.WinnersTable[WinnerEntries].Score = Game.LevelStartScore;
  Surface& back = *Game.EFXScreen;
  DrawEnterNamePicture(back);
  DrawNameBox(back);
  Dissolve(back, *Game.DrawTarget);
  ClearKeys();
}

void EnterNameTick() {
  Surface& target = *Game.DrawTarget;
  DrawEnterNamePicture(target);
  if (Levels.LevelTicks % 2 == 0) {
    const int32_t right = GGraph.FNT6MWB.LastX + GGraph.FNT6MWB.LastWidth;
    OutlineBlock(target, right, 185, 3, 30, BoxInk);
  }
  DrawNameBox(target);
  if (!AnyKeyDown()) return;

  // Keys down together act in a fixed order: letters, digits, space, then
  // backspace and enter on the name as the others left it.
  for (int32_t key = 'A'; key <= 'Z'; ++key) {
    if (IsKeyDown(key)) AppendIfRoom(static_cast<char>(key));
  }
  for (int32_t key = '0'; key <= '9'; ++key) {
    if (IsKeyDown(key)) AppendIfRoom(static_cast<char>(key));
  }
  if (IsKeyDown(vk::Space)) AppendIfRoom(' ');
  if (IsKeyDown(vk::Back) && !NewWinnerName().empty()) NewWinnerName().pop_back();
  if (IsKeyDown(vk::Return)) {
    Game.NewWinnerRank = InsertWinner();
    ShowWinners();
  }
  ClearKeys();
}

}  // namespace glimdra
