// Walking, jumping and falling: the timing of moves and which key wins.
#include <gtest/gtest.h>

#include "game/maze_rules.h"
#include "maze_fixture.h"

namespace glimdra {
namespace {

using MazeMoves = MazeTest;

TEST_F(MazeMoves, FirstCellTakesThreeTicksThenTwoPerCellWithHeldKey) {
  KeyDown(vk::Right);
  std::vector<int32_t> cols;
  std::vector<int32_t> frames;
  for (int i = 0; i < 7; ++i) {
    Tick();
    cols.push_back(Hero.PlayerCol);
    frames.push_back(Hero.PlayerFrame);
  }
  EXPECT_EQ(cols, (std::vector<int32_t>{5, 5, 6, 6, 7, 7, 8}));
  // Step frames 5, 6 of a right walk; the arrival tick already shows step 1
  // of the chained move.
  EXPECT_EQ(frames, (std::vector<int32_t>{5, 6, 5, 6, 5, 6, 5}));
  EXPECT_EQ(Hero.LastDirection, dirRight);
  // One point per moving tick for the plain floor of the target.
  EXPECT_EQ(Game.Score, 7);
}

TEST_F(MazeMoves, ReleasingTheArrowStopsOnTheNextCell) {
  KeyDown(vk::Down);
  Tick();
  KeyUp(vk::Down);
  Tick(2);
  EXPECT_EQ(Hero.PlayerRow, 6);
  EXPECT_EQ(Hero.Action, acIdle);
  EXPECT_EQ(Hero.Direction, dirNone);
  Tick(3);
  EXPECT_EQ(Hero.PlayerRow, 6);
}

TEST_F(MazeMoves, LeftBeatsRightBeatsUpBeatsDown) {
  struct Case {
    std::vector<int32_t> keys;
    int32_t direction;
    int32_t col;
    int32_t row;
  };
  const Case cases[] = {
      {{vk::Down, vk::Up, vk::Right, vk::Left}, dirLeft, 4, 5},
      {{vk::Down, vk::Up, vk::Right}, dirRight, 6, 5},
      {{vk::Down, vk::Up}, dirUp, 5, 4},
      {{vk::Down}, dirDown, 5, 6},
      {{vk::KeyC, vk::KeyZ, vk::KeyD, vk::KeyX}, dirLeft, 4, 5},
      {{vk::KeyC, vk::KeyD}, dirRight, 6, 5},
      {{vk::KeyC, vk::Up}, dirUp, 5, 4},
      {{vk::KeyC}, dirDown, 5, 6},
  };
  for (const Case& c : cases) {
    ClearKeys();
    Place(5, 5);
    for (int32_t key : c.keys) KeyDown(key);
    Tick();
    EXPECT_EQ(Hero.Direction, c.direction);
    EXPECT_EQ(Hero.Action, acWalk);
    EXPECT_EQ(Hero.TargetCol, c.col);
    EXPECT_EQ(Hero.TargetRow, c.row);
  }
}

TEST_F(MazeMoves, LatchedLetterWalksToTheEdgeAndStops) {
  Place(4, 5);
  KeyDown(vk::KeyX);  // a letter stays down: nothing ever releases it here
  Tick(20);
  EXPECT_EQ(Hero.PlayerCol, 1);
  EXPECT_EQ(Hero.Action, acIdle);
  EXPECT_EQ(Hero.Direction, dirNone);
  EXPECT_TRUE(IsKeyDown(vk::KeyX));
  // A higher-priority key is not needed to turn: any other key below X in
  // priority loses, so the hero stays pressed against the edge.
  KeyDown(vk::Down);
  Tick(3);
  EXPECT_EQ(Hero.PlayerCol, 1);
  EXPECT_EQ(Hero.PlayerRow, 5);
}

TEST_F(MazeMoves, JumpTakesFourStepsAndLandsTwoCellsAway) {
  Levels.Floor(5, 5) = fkJump;
  Levels.Floor(7, 5) = fkBridge;  // plain to stand on, worth 10 a tick
  KeyDown(vk::Right);
  Tick();
  EXPECT_EQ(Hero.Action, acJump);
  EXPECT_EQ(Hero.TargetCol, 7);
  EXPECT_EQ(Hero.PlayerFrame, 17);
  KeyUp(vk::Right);
  Tick(3);
  EXPECT_EQ(Hero.PlayerFrame, 20);
  EXPECT_EQ(Hero.PlayerCol, 5);
  Tick();
  EXPECT_EQ(Hero.PlayerCol, 7);
  EXPECT_EQ(Hero.Action, acIdle);
  EXPECT_EQ(Game.Score, 5 * fkBridge);
  EXPECT_EQ(TicksOf(6), (std::vector<int>{1}));  // the take-off sound
}

TEST_F(MazeMoves, NoShortenedJumpAtTheEdge) {
  struct Case {
    int32_t col;
    int32_t row;
    int32_t key;
  };
  const Case cases[] = {
      {2, 5, vk::Left}, {9, 5, vk::Right}, {5, 2, vk::Up}, {5, 9, vk::Down}, {1, 5, vk::KeyX}};
  for (const Case& c : cases) {
    ClearKeys();
    Place(c.col, c.row);
    Levels.Floor(c.col, c.row) = fkJump;
    KeyDown(c.key);
    Tick();
    EXPECT_EQ(Hero.Action, acIdle) << c.col << "," << c.row;
    EXPECT_EQ(Hero.Direction, dirNone);
    EXPECT_EQ(Hero.TargetCol, c.col);
    EXPECT_EQ(Hero.TargetRow, c.row);
  }
  // A key that cannot jump does not hand over to a lower-priority key.
  ClearKeys();
  Place(2, 5);
  KeyDown(vk::Left);
  KeyDown(vk::Right);
  Tick();
  EXPECT_EQ(Hero.Direction, dirNone);
}

TEST_F(MazeMoves, WalkingOntoAHoleFallsForSevenTicksThenDies) {
  Levels.Floor(6, 5) = fkHole;
  KeyDown(vk::Right);
  Tick();
  KeyUp(vk::Right);
  Tick(2);
  EXPECT_EQ(Hero.PlayerCol, 6);
  EXPECT_EQ(Hero.Action, acFall);
  const int fallStart = tick;
  Tick(6);
  EXPECT_EQ(Hero.Action, acFall);
  Tick();
  EXPECT_EQ(Hero.Action, acDie);
  EXPECT_EQ(Hero.ActionStep, 0);
  EXPECT_EQ(TicksOf(3), (std::vector<int>{fallStart + 1, fallStart + 3, fallStart + 5, fallStart + 7}));
}

TEST_F(MazeMoves, StandingOnAGapFalls) {
  Levels.Floor(5, 5) = fkGap;
  Tick();
  EXPECT_EQ(Hero.Action, acFall);
}

}  // namespace
}  // namespace glimdra
