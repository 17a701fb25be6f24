// Tiles that act on the hero or on the maze: lifts, portals, crumbling
// tiles, rotors, switches, and keys with their gaps and bridges.
#include <gtest/gtest.h>

#include "base/random.h"
#include "game/maze_rules.h"
#include "maze_fixture.h"

namespace glimdra {
namespace {

using MazeTiles = MazeTest;

// Walks one cell in `key`'s direction, releasing the key after the start.
void StepOnce(MazeTest& t, int32_t key) {
  KeyDown(key);
  t.Tick();
  KeyUp(key);
  t.Tick(2);
}

TEST_F(MazeTiles, LiftRideLandsOnTheLastHoleBeforeAnObstacle) {
  Place(2, 5);
  Levels.Floor(3, 5) = fkLift;
  Levels.Floor(4, 5) = fkHole;
  Levels.Floor(5, 5) = fkGap;
  Levels.Floor(6, 5) = fkHole;
  Levels.Items(5, 5) = itTreasure1;  // collected on the way, over the gap
  StepOnce(*this, vk::Right);
  EXPECT_EQ(Hero.Action, acLift);
  EXPECT_EQ(Levels.Floor(3, 5), fkHole);
  EXPECT_EQ(Hero.TargetCol, 4);
  const int ticks = TickUntilIdle(40);
  // Three cells of eight ticks, and the landing tick.
  EXPECT_EQ(ticks, 3 * 8 + 1);
  EXPECT_EQ(Hero.PlayerCol, 6);
  EXPECT_EQ(Levels.Floor(6, 5), fkLift);
  EXPECT_EQ(Levels.Floor(5, 5), fkGap);
  EXPECT_EQ(Levels.Floor(7, 5), fkFloor);
  EXPECT_EQ(Levels.Items(5, 5), itNone);
  EXPECT_EQ(TicksOf(10).size(), 3u);
  EXPECT_EQ(TicksOf(13).size(), 1u);
  EXPECT_EQ(TicksOf(2).size(), 1u);
  // The hero stands on the landed lift and does not ride again.
  Tick(5);
  EXPECT_EQ(Hero.Action, acIdle);
  EXPECT_EQ(Hero.PlayerCol, 6);
}

TEST_F(MazeTiles, LiftRideStopsAtTheMazeEdge) {
  Place(7, 5);
  Levels.Floor(8, 5) = fkLift;
  Levels.Floor(9, 5) = fkHole;
  Levels.Floor(10, 5) = fkHole;
  StepOnce(*this, vk::Right);
  EXPECT_EQ(TickUntilIdle(40), 2 * 8 + 1);
  EXPECT_EQ(Hero.PlayerCol, 10);
  EXPECT_EQ(Levels.Floor(10, 5), fkLift);
  EXPECT_EQ(Levels.Floor(8, 5), fkHole);
}

TEST_F(MazeTiles, LiftWithNothingToCrossStaysPut) {
  Levels.Floor(6, 5) = fkLift;
  Levels.Floor(6, 4) = fkHole;  // a hole beside the ride does not count
  StepOnce(*this, vk::Right);
  EXPECT_EQ(Hero.Action, acIdle);
  EXPECT_EQ(Hero.Direction, dirNone);
  EXPECT_EQ(Hero.PlayerCol, 6);
  EXPECT_EQ(Levels.Floor(6, 5), fkLift);
}

TEST_F(MazeTiles, PortalNeverLandsOnHoleGapOrExit) {
  // Only the portal itself and one crumbling tile are fit to land on.
  int landedOnCrumble = 0;
  int landedOnPortal = 0;
  for (uint32_t seed = 1; seed <= 60; ++seed) {
    for (int32_t c = 1; c <= 10; ++c)
      for (int32_t r = 1; r <= 10; ++r)
        Levels.Floor(c, r) = (c + r) % 3 == 0 ? fkHole : (c + r) % 3 == 1 ? fkGap : fkExit;
    Levels.Floor(5, 5) = fkPortal;
    Levels.Floor(2, 9) = fkCrumble;
    Place(5, 5);
    Hero.LastDirection = dirRight;
    RandSeed = seed;
    Tick(4);  // finds the portal, two vanishing pictures, the jump
    ASSERT_EQ(Hero.Action, acAppear);
    EXPECT_EQ(Hero.LastDirection, dirNone);
    EXPECT_EQ(Hero.TargetCol, Hero.PlayerCol);
    EXPECT_EQ(Hero.TargetRow, Hero.PlayerRow);
    const int32_t kind = Levels.Floor(Hero.PlayerCol, Hero.PlayerRow);
    ASSERT_TRUE(kind == fkPortal || kind == fkCrumble) << kind;
    (kind == fkCrumble ? landedOnCrumble : landedOnPortal)++;
  }
  EXPECT_GT(landedOnCrumble, 0);
  EXPECT_GT(landedOnPortal, 0);
  EXPECT_FALSE(TicksOf(9).empty());
}

TEST_F(MazeTiles, CrumbleDropsAwayAndTheHeroFallsUnlessCarriedOn) {
  Levels.Floor(6, 5) = fkCrumble;
  StepOnce(*this, vk::Right);
  EXPECT_EQ(Levels.Floor(6, 5), fkHole);
  EXPECT_EQ(Hero.Action, acIdle);
  EXPECT_EQ(TicksOf(4), (std::vector<int>{3}));
  Tick();
  EXPECT_EQ(Hero.Action, acFall);

  // A key set in the tick after the arrival still carries the hero on.
  SetUp();
  Levels.Floor(6, 5) = fkCrumble;
  StepOnce(*this, vk::Right);
  KeyDown(vk::Right);
  Tick(3);
  EXPECT_EQ(Hero.PlayerCol, 7);
  EXPECT_EQ(Hero.Action, acWalk);
  EXPECT_EQ(Levels.Floor(6, 5), fkHole);
}

TEST_F(MazeTiles, CrumbleUnderAStandingHero) {
  Levels.Floor(5, 5) = fkCrumble;
  Tick();
  EXPECT_EQ(Levels.Floor(5, 5), fkHole);
  EXPECT_EQ(Hero.Action, acIdle);
  Tick();
  EXPECT_EQ(Hero.Action, acFall);
}

// The ring of (5, 5) in rotation order, with items 1..8 as markers.
constexpr int32_t Ring[8][2] = {{4, 4}, {4, 5}, {4, 6}, {5, 6}, {6, 6}, {6, 5}, {6, 4}, {5, 4}};

TEST_F(MazeTiles, RotorTurnsTheRingAndAFriendHoldsItsPlace) {
  for (int i = 0; i < 8; ++i) Levels.Floor(Ring[i][0], Ring[i][1]) = i + 1;  // kinds 1..8
  Levels.Items(Ring[2][0], Ring[2][1]) = itFriend;
  RotateRing(5, 5);
  // Each kept cell takes the next kept one's contents; the friend's cell
  // (ring place 2) is skipped and the first cell's contents go to the end.
  const int32_t expected[8] = {2, 4, 3, 5, 6, 7, 8, 1};
  for (int i = 0; i < 8; ++i) EXPECT_EQ(Levels.Floor(Ring[i][0], Ring[i][1]), expected[i]) << i;
  EXPECT_EQ(Levels.Items(Ring[2][0], Ring[2][1]), itFriend);
  EXPECT_EQ(TicksOf(16).size(), 1u);
}

TEST_F(MazeTiles, FriendInTheFirstRingCellIsCarriedRound) {
  Levels.Items(Ring[0][0], Ring[0][1]) = itFriend;
  Levels.Items(Ring[1][0], Ring[1][1]) = itKey;
  RotateRing(5, 5);
  EXPECT_EQ(Levels.Items(Ring[7][0], Ring[7][1]), itFriend);
  EXPECT_EQ(Levels.Items(Ring[0][0], Ring[0][1]), itKey);
}

TEST_F(MazeTiles, RotorAtTheCornerTurnsOnlyCellsInside) {
  Levels.Floor(1, 2) = fkJump;
  Levels.Floor(2, 2) = fkLift;
  Levels.Floor(2, 1) = fkExit;
  RotateRing(1, 1);
  EXPECT_EQ(Levels.Floor(1, 2), fkLift);
  EXPECT_EQ(Levels.Floor(2, 2), fkExit);
  EXPECT_EQ(Levels.Floor(2, 1), fkJump);
}

TEST_F(MazeTiles, StandingOnARotorTurnsEverySecondTick) {
  Levels.Floor(5, 5) = fkRotor;
  Levels.Items(4, 4) = itClock;
  Tick(4);
  EXPECT_EQ(TicksOf(16), (std::vector<int>{2, 4}));
  EXPECT_EQ(Levels.Items(6, 4), itClock);  // two places back along the ring
}

TEST_F(MazeTiles, SwitchStepsTheCellAheadAndSparesExits) {
  Levels.Floor(6, 5) = fkSwitch;
  Levels.Floor(7, 5) = fkBridge;
  StepOnce(*this, vk::Right);             // arrives in tick 3, an odd AnimTicks
  EXPECT_EQ(Levels.Floor(7, 5), fkHole);  // 10 wraps to 0
  EXPECT_EQ(TicksOf(17), (std::vector<int>{3}));
  Tick(2);  // standing: steps again on the even tick
  EXPECT_EQ(Levels.Floor(7, 5), fkFloor);

  Levels.Floor(7, 5) = fkExit;
  Tick(4);
  EXPECT_EQ(Levels.Floor(7, 5), fkExit);
}

TEST_F(MazeTiles, SwitchDoesNothingWithoutALastDirection) {
  Levels.Floor(5, 5) = fkSwitch;
  Hero.LastDirection = dirNone;  // as after a portal or a level start
  const Grid before = Levels.Floor;
  Tick(6);
  EXPECT_EQ(Levels.Floor, before);
  EXPECT_TRUE(TicksOf(17).empty());
}

TEST_F(MazeTiles, KeyOnAGapIsTakenWhileSteppingSoTheHeroLandsOnABridge) {
  Levels.Floor(6, 5) = fkGap;
  Levels.Items(6, 5) = itKey;
  Levels.Floor(1, 1) = fkBridge;
  KeyDown(vk::Right);
  Tick();
  EXPECT_EQ(Levels.Floor(6, 5), fkGap);
  KeyUp(vk::Right);
  Tick();
  EXPECT_EQ(Levels.Floor(6, 5), fkBridge);
  EXPECT_EQ(Levels.Floor(1, 1), fkGap);
  Tick(3);
  EXPECT_EQ(Hero.PlayerCol, 6);
  EXPECT_EQ(Hero.Action, acIdle);
}

}  // namespace
}  // namespace glimdra
