// The Best Players table: nine rows with their rules and digit-group marks,
// and the blinking row of a winner who has just entered a name.
#include <algorithm>

#include "base/key_array.h"
#include "game/game.h"
#include "game/menu.h"
#include "game/screens.h"
#include "game/screens_common.h"
#include "gamedata/levels.h"
#include "gamedata/settings.h"
#include "gfx/dissolve.h"
#include "gfx/game_graphics.h"
#include "sound/sound.h"

namespace glimdra {

namespace {

constexpr int32_t ShownRows = 9;
constexpr int32_t RowTextLength = 30;
constexpr size_t ShownNameLength = 15;
constexpr size_t ShownScoreDigits = 12;
constexpr uint8_t TableInk = 8;

int32_t RowTop(int32_t rank) { return 30 * rank + 65; }

// The marks fall into the gaps before the last 3, 6, 9 and 12 digits of the
// score when the font has 15-pixel character cells.
void DrawRowLines(int32_t rank, int64_t score, Surface& target) {
  const int32_t t = 30 * rank;
  FillBlock(target, 95, t + 81, 450, 1, TableInk);
  FillBlock(target, 110, t + 79, 4, 2, TableInk);
  if (score >= 1000) FillBlock(target, 498, t + 80, 4, 2, TableInk);
  if (score >= 1000000) FillBlock(target, 453, t + 80, 4, 2, TableInk);
  if (score >= 1000000000) FillBlock(target, 408, t + 80, 4, 2, TableInk);
  if (score >= 1000000000000) FillBlock(target, 363, t + 80, 4, 2, TableInk);
}

}  // namespace

std::string WinnerRowText(int32_t rank) {
  std::string row(RowTextLength, ' ');
  row[0] = static_cast<char>('0' + rank % 10);
  const TWinner& entry = Settings.WinnersTable[rank];
  row.replace(2, std::min(entry.Name.size(), ShownNameLength), entry.Name, 0, ShownNameLength);
  std::string score = std::to_string(entry.Score);
  if (score.size() > ShownScoreDigits) score.erase(0, score.size() - ShownScoreDigits);
  row.replace(RowTextLength - score.size(), score.size(), score);
  return row;
}

void ShowWinners() {
  Game.GameState = gsWinners;
  Surface& back = *Game.EFXScreen;
  DrawTextScreen("Best Players", back);
  for (int32_t rank = 1; rank <= ShownRows; ++rank) {
    DrawRowLines(rank, Settings.WinnersTable[rank].Score, back);
    const std::string text = WinnerRowText(rank);
    WriteTextCentredShadow(GGraph.FNT6SWB, 324, RowTop(rank) + 2, text, back);
    WriteTextCentred(WinnerRowFont(rank), 320, RowTop(rank), text, back);
  }
  Dissolve(back, *Game.DrawTarget);
  ClearKeys();
}

void WinnersTick() {
  const int32_t rank = Game.NewWinnerRank;
  if (rank >= 1 && rank <= ShownRows) {
    // Drawn over the row itself: the darkened look blackens half of its
    // letter pixels, the plain look restores them.
    const std::string text = WinnerRowText(rank);
    if ((Levels.AnimTicks / 8) % 2 == 0) {
      WriteTextCentred(WinnerRowFont(rank), 320, RowTop(rank), text, *Game.DrawTarget);
    } else {
      WriteTextCentredShadow(GGraph.FNT6SWB, 320, RowTop(rank), text, *Game.DrawTarget);
    }
  }
  if (!AnyKeyDown()) return;
  Game.GameState = gsMenu;
  // The menu music stopped when the game began; a visit from the menu finds
  // it still playing.
  if (Game.NewWinnerRank != 0) PlaySoundLoop(MenuMusic);
  ShowMenu();
  ClearKeys();
}

}  // namespace glimdra
