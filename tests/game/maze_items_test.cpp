// Items, the level clock, the exit bonus and the end of a level.
#include <gtest/gtest.h>

#include "game/level_slide.h"
#include "game/maze_rules.h"
#include "game/playfield.h"
#include "maze_fixture.h"

namespace glimdra {
namespace {

using MazeItems = MazeTest;

// The hero stands still on the item, so no walking points mix into the score. The first part of
// each score grows by 113 per item, from 113 for the heart to 678 for treasure 2. The clock adds 7
// x 83 = 581, as 50000 / 600 is cut to 83. At ten lives or nine saved the count stays put, but the
// points and the sound still come.
TEST_F(MazeItems, EachItemScoresAndActs) {
  struct Case {
    const char* what;
    int32_t item;
    int32_t lives;
    int32_t saved;
    int64_t score;
    int32_t sound;
    int32_t livesAfter;
    int32_t savedAfter;
  };
  // Level 3, 100 ticks gone of 600: the clock bonus is 7 x (500 x 100 / 600).
  const Case cases[] = {
      {"heart", itHeart, 5, 0, 113 + 1031, 15, 6, 0},
      {"heart at ten lives", itHeart, 10, 0, 113 + 1031, 15, 10, 0},
      {"key", itKey, 5, 0, 226 + 1001, 7, 5, 0},
      {"clock", itClock, 5, 0, 339 + 7 * 83, 12, 5, 0},
      {"friend", itFriend, 5, 0, 452 + 3 * 1111, 8, 5, 1},
      {"friend at nine saved", itFriend, 5, 9, 452 + 3 * 1111, 8, 5, 9},
      {"treasure 1", itTreasure1, 5, 0, 565 + 513, 2, 5, 0},
      {"treasure 2", itTreasure2, 5, 0, 678 + 617, 14, 5, 0},
  };
  for (const Case& c : cases) {
    // Run again for every case, because score, sounds and the tick count would otherwise carry
    // over from the one before.
    SetUp();
    Levels.LevelNo = 3;
    Levels.LevelTicks = 99;  // the tick makes it 100
    // A gap away from the hero shows that the key changes the whole maze, while other items leave
    // it alone.
    Levels.Floor(1, 1) = fkGap;
    Game.Lives = c.lives;
    Levels.Saved = c.saved;
    Levels.Items(5, 5) = c.item;
    Tick();
    EXPECT_EQ(Game.Score, c.score) << c.what;
    EXPECT_EQ(TicksOf(c.sound).size(), 1u) << c.what;
    EXPECT_EQ(Game.Lives, c.livesAfter) << c.what;
    EXPECT_EQ(Levels.Saved, c.savedAfter) << c.what;
    EXPECT_EQ(Levels.Items(5, 5), itNone) << c.what;
    EXPECT_EQ(Levels.Floor(1, 1), c.item == itKey ? fkBridge : fkGap) << c.what;
    EXPECT_EQ(Levels.LevelTicks, c.item == itClock ? 0 : 100) << c.what;
  }
}

TEST_F(MazeItems, ClockAtFullTimeGivesTheWholeBonus) {
  Levels.Items(5, 5) = itClock;
  // All 600 ticks are then left, and 7 x (600 x 100 / 600) is 700.
  Levels.LevelTicks = -1;  // the tick makes it 0
  Tick();
  EXPECT_EQ(Game.Score, 339 + 700);
}

// Items are taken from the target cell in the second tick of a step, while PlayerCol is still the
// old cell; the hero arrives in the third. A key lying on a gap depends on this to turn it into a
// bridge in time.
TEST_F(MazeItems, ItemIsTakenOneTickAfterTheMoveTowardsItStarts) {
  Levels.Items(6, 5) = itTreasure2;
  KeyDown(vk::Right);
  Tick();
  EXPECT_EQ(Levels.Items(6, 5), itTreasure2);
  Tick();
  EXPECT_EQ(Levels.Items(6, 5), itNone);
  EXPECT_EQ(Hero.PlayerCol, 5);
}

TEST_F(MazeItems, TimeOutCrumblesEveryTileAndTakesItemsOffAllButExits) {
  Levels.TimeLimit = 15;
  Levels.Floor(3, 3) = fkExit;
  Levels.Items(3, 3) = itHeart;
  Levels.Floor(4, 4) = fkHole;
  Levels.Items(4, 4) = itKey;
  Levels.Items(6, 6) = itClock;
  Levels.Floor(7, 7) = fkGap;
  // At 20 ticks a second the limit of 15 is reached at tick 300, but the maze holds through tick
  // 319 and changes at 320, in the 16th second. DrawHud makes the change, so no play tick is
  // needed. Holes and exits keep their kind, while gaps crumble too.
  Levels.LevelTicks = 20 * 16 - 1;  // the clock shows 0 until here
  DrawHud();
  EXPECT_EQ(Levels.Floor(5, 5), fkFloor);
  EXPECT_EQ(Levels.Items(6, 6), itClock);
  Levels.LevelTicks = 20 * 16;
  DrawHud();
  EXPECT_EQ(Levels.Floor(5, 5), fkCrumble);
  EXPECT_EQ(Levels.Floor(7, 7), fkCrumble);
  EXPECT_EQ(Levels.Floor(4, 4), fkHole);
  EXPECT_EQ(Levels.Floor(3, 3), fkExit);
  EXPECT_EQ(Levels.Items(3, 3), itHeart);
  EXPECT_EQ(Levels.Items(4, 4), itNone);
  EXPECT_EQ(Levels.Items(6, 6), itNone);
}

// Walks right onto an exit at (6, 5) and runs the three exit ticks.
void FinishThroughExit(MazeTest& t) {
  // The hero must stand at (5, 5), as SetUp leaves it. The third tick brings it onto the exit and
  // the sixth ends the level. A failed ASSERT leaves only this helper, and the calling test runs
  // on.
  Levels.Floor(6, 5) = fkExit;
  KeyDown(vk::Right);
  t.Tick();
  KeyUp(vk::Right);
  t.Tick(2);
  ASSERT_EQ(Hero.Action, acExit);
  t.Tick(2);
  ASSERT_EQ(Hero.Action, acExit);
  t.Tick();
}

TEST_F(MazeItems, ExitAddsTheLevelBonusAndStartsTheNextLevel) {
  Levels.LevelNo = 2;
  Game.Lives = 3;
  Levels.LevelTicks = 0;
  Game.Score = 1000;
  Levels.Items(9, 9) = itKey;
  FinishThroughExit(*this);
  // 3 moving ticks onto the exit (11 each); 6 ticks of 600 gone at the end.
  const int64_t expected = 1000 + 3 * 11 + 113 * 2 + 7 * (594 * 89 / 600) + 1031 * 3;
  // The clock part is 52866 / 600, cut to 88, times 7 = 616, so the sum is 1000 + 33 + 226 + 616 +
  // 3093 = 4968.
  EXPECT_EQ(Game.Score, expected);
  EXPECT_EQ(Game.LevelStartScore, expected);
  EXPECT_EQ(Game.GameState, gsLevelSlide);
  EXPECT_EQ(Levels.LevelNo, 3);
  EXPECT_EQ(Levels.LevelName, "80 days");
  EXPECT_EQ(Hero.Action, acAppear);
  EXPECT_EQ(Hero.ActionStep, 0);
  EXPECT_EQ(Hero.LastDirection, dirNone);
  EXPECT_EQ(Hero.PlayerCol, 1);
  EXPECT_EQ(Hero.TargetCol, 1);
  // The finished maze is kept for the slide, as it was left.
  EXPECT_EQ(Levels.PrevFloor(6, 5), fkExit);
  EXPECT_EQ(Levels.PrevItems(9, 9), itKey);
  EXPECT_EQ(TicksOf(9).size(), 1u);
}

TEST_F(MazeItems, FinishingTheNinthLevelEndsTheGame) {
  Levels.LevelNo = 9;
  FinishThroughExit(*this);
  EXPECT_EQ(Game.GameState, gsMenu);
  EXPECT_EQ(Game.LevelStartScore, Game.Score);
  // The number still counts up past the ninth level, although the game goes to the menu instead of
  // the slide.
  EXPECT_EQ(Levels.LevelNo, 10);
}

TEST_F(MazeItems, PracticeHasNoFriendsHoldsTheScoreAndEndsAfterOneLevel) {
  Game.PracticeMode = true;
  Levels.LevelNo = 8;
  StartLevel();
  for (int32_t item : Levels.Items.Cells) EXPECT_NE(item, itFriend);
  Game.Score = 500;
  DrawHud();
  EXPECT_EQ(Game.Score, 0);

  // The second half needs a clean maze, and the reset means PracticeMode has to be set again.
  SetUp();
  Game.PracticeMode = true;
  Levels.LevelNo = 4;
  FinishThroughExit(*this);
  EXPECT_EQ(Game.GameState, gsMenu);
  EXPECT_EQ(Levels.LevelNo, 5);
}

TEST_F(MazeItems, StartLevelPutsTheHeroOnTheStartCellAppearing) {
  Game.Score = 4321;
  Levels.LevelNo = 6;
  Hero.LastDirection = dirUp;
  StartLevel();
  EXPECT_EQ(Game.LevelStartScore, 4321);
  EXPECT_EQ(Playfield.TileFrames[fkFloor], 3);
  EXPECT_EQ(Hero.PlayerCol, 1);
  EXPECT_EQ(Hero.PlayerRow, 10);
  EXPECT_EQ(Hero.TargetCol, 1);
  EXPECT_EQ(Hero.TargetRow, 10);
  EXPECT_EQ(Hero.Action, acAppear);
  EXPECT_EQ(Hero.ActionStep, 1);
  // Without a last direction a switch under the hero does nothing, so a direction left from the
  // previous level cannot work one here.
  EXPECT_EQ(Hero.LastDirection, dirNone);
  // One appearing picture with sound 5, then the hero stands.
  Tick();
  EXPECT_EQ(TicksOf(5), (std::vector<int>{1}));
  EXPECT_EQ(Hero.Action, acAppear);
  Tick();
  EXPECT_EQ(Hero.Action, acIdle);
}

}  // namespace
}  // namespace glimdra
