// Items and the level bonus: all the score that is not earned by walking.
#include "game/maze_items.h"

#include <algorithm>

#include "game/game.h"
#include "game/level_slide.h"
#include "game/maze_rules.h"
#include "gamedata/levels.h"
#include "sound/sound.h"

namespace glimdra {

// The part of the level's time still left, from 0 to `scale`, rounded down, at 20 ticks per unit
// of TimeLimit. With a limit of 60 and 300 ticks gone, 900 of 1200 remain, so a scale of 100 gives
// 75.
int32_t TimeLeftShare(int32_t scale) {
  const int32_t total = 20 * Levels.TimeLimit;
  if (total <= 0) return 0;
  const int32_t rest = std::max(total - Levels.LevelTicks, 0);
  return (rest * scale) / total;
}

void CollectItem(int32_t col, int32_t row) {
  if (!Grid::Inside(col, row)) return;
  const int32_t item = Levels.Items(col, row);
  if (item == itNone) return;
  switch (item) {
    case itHeart:
      PlaySoundOnce(HeartSound);
      Game.Score += 1031;
      // At ten lives a heart still pays its points.
      Game.Lives = std::min(Game.Lives + 1, 10);
      break;
    case itKey:
      PlaySoundOnce(KeySound);
      Game.Score += 1001;
      ToggleBridges();
      break;
    case itClock:
      // The bonus is measured on the clock as it stood before the restart.
      PlaySoundOnce(ClockSound);
      Game.Score += 7 * TimeLeftShare(100);
      Levels.LevelTicks = 0;
      break;
    case itFriend:
      PlaySoundOnce(FriendSound);
      Levels.Saved = std::min(Levels.Saved + 1, 9);
      Game.Score += 1111 * static_cast<int64_t>(Levels.LevelNo);
      break;
    case itTreasure1:
      PlaySoundOnce(TreasureSound);
      Game.Score += 513;
      break;
    case itTreasure2:
      PlaySoundOnce(SecondTreasureSound);
      Game.Score += 617;
      break;
    default: break;
  }
  // Paid on top of the item's own bonus. Emptying the cell afterwards keeps it from paying twice.
  Game.Score += 113 * static_cast<int64_t>(item);
  Levels.Items(col, row) = itNone;
}

void CompleteLevel() {
  Game.Score += 113 * static_cast<int64_t>(Levels.LevelNo);
  Game.Score += 7 * TimeLeftShare(89);
  Game.Score += 1031 * static_cast<int64_t>(Game.Lives);
  // The bonuses above need the finished level's number and clock, and the slide needs its maze, so
  // all of this comes before LevelNo moves on.
  BeginLevelSlide();
  Levels.LevelNo += 1;
  if (Levels.LevelNo > PlayableLevelCount() || Game.PracticeMode) {
    // EndPlay ranks LevelStartScore, so the final score is copied there; gsMenu then replaces the
    // slide state just set.
    Game.LevelStartScore = Game.Score;
    Game.GameState = gsMenu;
    return;
  }
  StartLevelWithFullAppearance();
}

}  // namespace glimdra
