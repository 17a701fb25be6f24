// The level slide between mazes and the loss of a life.
#include <gtest/gtest.h>

#include <vector>

#include "base/window_host.h"
#include "game/game.h"
#include "game/level_slide.h"
#include "game/maze_rules.h"
#include "game/playfield.h"
#include "gfx/game_graphics.h"
#include "maze_fixture.h"
#include "support/counting_host.h"

namespace glimdra {
namespace {

// Remembers the slide offset at every repaint.
class OffsetHost final : public WindowHost {
 public:
  void Repaint() override { offsets.push_back(Slide.SlideOffset); }
  void Terminate() override {}
  void Minimise() override {}
  std::vector<int32_t> offsets;
};

class SlideAndLife : public MazeTest {
 protected:
  void SetUp() override {
    MazeTest::SetUp();
    screen = Surface(640, 400);
    back = Surface(640, 400);
    Game.DrawTarget = &screen;
    Game.EFXScreen = &back;
  }
  Surface screen;
  Surface back;
};

TEST_F(SlideAndLife, SlideShowsEightyNineStepsFromFourTo356) {
  OffsetHost host;
  SetHost(&host);
  Levels.LevelNo = 1;
  StartLevel();
  BeginLevelSlide();
  Levels.LevelNo = 2;
  StartLevel();
  Levels.LevelTicks = 5;
  RunLevelSlide();
  SetHost(nullptr);
  ASSERT_EQ(host.offsets.size(), 89u);
  EXPECT_EQ(host.offsets.front(), 4);
  EXPECT_EQ(host.offsets.back(), 356);
  EXPECT_EQ(Game.GameState, gsPlay);
  EXPECT_EQ(Slide.SlideOffset, 0);
  EXPECT_EQ(Levels.LevelTicks, 0);
  EXPECT_EQ(TicksOf(11).size(), 1u);
  // Left as for the new level: its floor style, keyed tiles and items.
  EXPECT_EQ(Playfield.TileFrames[fkFloor], Levels.FloorStyle + 1);
  EXPECT_EQ(GGraph.brk09.Mode, ModeKeyed);
  EXPECT_EQ(GGraph.Clsm.Mode, ModeKeyed);
  // One HUD draw per shown step.
  EXPECT_EQ(Levels.BlinkTicks, 89);
}

TEST_F(SlideAndLife, SlideCountsRepaintsThroughTheHost) {
  testing::CountingHost host;
  SetHost(&host);
  BeginLevelSlide();
  RunLevelSlide();
  SetHost(nullptr);
  EXPECT_EQ(host.repaints, 89);
}

TEST_F(SlideAndLife, BeginLevelSlideKeepsTheMazeAsItWasLeft) {
  Levels.FloorStyle = 3;
  Levels.Floor(2, 2) = fkHole;
  Levels.Items(3, 3) = itKey;
  BeginLevelSlide();
  Levels.Floor.Fill(fkExit);
  EXPECT_EQ(Game.GameState, gsLevelSlide);
  EXPECT_EQ(Levels.PrevFloorStyle, 3);
  EXPECT_EQ(Levels.PrevFloor(2, 2), fkHole);
  EXPECT_EQ(Levels.PrevFloor(5, 5), fkFloor);
  EXPECT_EQ(Levels.PrevItems(3, 3), itKey);
}

// Runs the acDie mode to its sixteenth step.
void RunDeath(MazeTest& t) {
  Hero.Action = acDie;
  Hero.ActionStep = 0;
  for (int i = 0; i < 16; ++i) t.Tick();
}

TEST_F(SlideAndLife, LostLifeRestoresTheScoreAndKeepsSavedFriends) {
  testing::CountingHost host;
  SetHost(&host);
  Levels.LevelNo = 8;
  Game.Score = 9000;
  StartLevel();
  Game.LevelStartScore = 3000;
  Game.Score = 9000;
  Game.Lives = 3;
  Levels.Saved = 2;
  Levels.Items(10, 1) = itNone;  // the friend was taken before the fall
  Place(4, 4);
  RunDeath(*this);
  SetHost(nullptr);
  EXPECT_EQ(Game.Lives, 2);
  EXPECT_EQ(Game.Score, 3000);
  EXPECT_EQ(Levels.Saved, 2);
  EXPECT_EQ(Levels.Items(10, 1), itFriend);  // the maze is whole again
  EXPECT_EQ(Hero.Action, acAppear);
  EXPECT_EQ(Hero.ActionStep, 1);
  EXPECT_EQ(Hero.PlayerCol, 10);
  EXPECT_EQ(Hero.PlayerRow, 9);
  EXPECT_EQ(Game.DrawTarget, &screen);
  EXPECT_EQ(TicksOf(1), (std::vector<int>{2}));
  EXPECT_EQ(GGraph.cbw.Mode, ModeKeyed);
  // The restart is brought in by one dissolve of 16 repaints.
  EXPECT_EQ(host.repaints, 16);
}

TEST_F(SlideAndLife, LosingTheLastLifeEndsTheGame) {
  Game.Lives = 0;
  Game.LevelStartScore = 100;
  Game.Score = 777;
  RunDeath(*this);
  EXPECT_EQ(Game.GameState, gsMenu);
  EXPECT_EQ(Game.Lives, -1);
  EXPECT_EQ(Game.Score, 777);
}

TEST_F(SlideAndLife, SixthLostLifeEndsAGameOfFive) {
  Levels.LevelNo = 1;
  StartLevel();
  int restarts = 0;
  while (Game.GameState == gsPlay && restarts < 10) {
    RunDeath(*this);
    ++restarts;
  }
  EXPECT_EQ(restarts, 6);
  EXPECT_EQ(Game.GameState, gsMenu);
}

}  // namespace
}  // namespace glimdra
