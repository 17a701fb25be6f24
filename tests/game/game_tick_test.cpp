// The frame dispatcher, the pause and the mouse-as-space rule.
#include <gtest/gtest.h>

#include "base/key_array.h"
#include "game/game.h"
#include "game/maze_rules.h"
#include "gamedata/levels.h"
#include "gamedata/settings.h"
#include "screen_fixture.h"

namespace glimdra {
namespace {

// Drives GameTick, the pause functions and the mouse handlers through the shared globals Game,
// Hero, Levels and Settings, then checks those globals, the key state, the pixels in screen_, the
// repaint count in host_ and the recorded sounds_. Because the state is global, SetUp must run the
// base fixture first, then fill the winners table and initialise the game. A test then picks a
// state, presses keys, ticks and compares.
class GameTickTest : public ScreenFixture {
 protected:
  void SetUp() override {
    ScreenFixture::SetUp();
    SetDefaultWinners();
    InitGame();
    // Drops whatever setup recorded, so sounds_ holds only what the test itself causes.
    sounds_.clear();
  }

  // Puts the game into play on level 1 with the hero standing at its start.
  void EnterPlay() {
    Game.GameState = gsPlay;
    Hero.Action = acIdle;
    Hero.ActionStep = 0;
  }

  // Gives every 20 x 20 block of the visible picture its own colour.
  void PaintBlocks() {
    for (int32_t y = 0; y < 400; ++y)
      for (int32_t x = 0; x < 640; ++x)
        screen_.Row(y)[x] = static_cast<uint8_t>(1 + (x / 20 + 32 * (y / 20)) % 250);
  }
};

TEST_F(GameTickTest, CountersWrapAfter65535) {
  Game.GameState = gsStory;
  // The counters start one apart, so a single tick shows one wrapping to 0 and the other still
  // reaching 65535.
  Levels.AnimTicks = 65535;
  Levels.LevelTicks = 65534;
  GameTick();
  EXPECT_EQ(Levels.AnimTicks, 0);
  EXPECT_EQ(Levels.LevelTicks, 65535);
  GameTick();
  EXPECT_EQ(Levels.LevelTicks, 0);
}

TEST_F(GameTickTest, RefreshesOnlyWhenTheStateStayed) {
  Game.GameState = gsStory;
  GameTick();
  EXPECT_EQ(host_.repaints, 1) << "an unchanged state shows its tick";
  host_.repaints = 0;
  KeyDown(vk::Space);
  GameTick();  // the story gives way to the menu through a dissolve
  EXPECT_EQ(Game.GameState, gsMenu);
  EXPECT_EQ(host_.repaints, 16) << "the dissolve's own repaints, and no refresh on top";
}

TEST_F(GameTickTest, StartStateRunsNoHandler) {
  Game.GameState = gsStart;
  const Surface before = screen_;
  GameTick();
  EXPECT_EQ(screen_.Pixels, before.Pixels);
  EXPECT_EQ(Levels.AnimTicks, 1);
}

// How play ends decides between the menu and the name entry.
TEST_F(GameTickTest, EndOfPlayChoosesMenuOrNameEntry) {
  const int64_t ninth = Settings.WinnersTable[9].Score;
  struct Case {
    int64_t levelStartScore;
    bool practice;
    int32_t state;
    const char* sound;
  };
  // The score must beat the table entry, not equal it: ninth stays out, ninth + 1 gets in, and
  // practice mode keeps even that score out.
  const Case cases[] = {
      {0, false, gsMenu, "loop 20"},
      {ninth, false, gsMenu, "loop 20"},
      {ninth + 1, false, gsEnterName, "once 19"},
      {ninth + 1, true, gsMenu, "loop 20"},
  };
  for (const Case& c : cases) {
    EnterPlay();
    sounds_.clear();
    Game.PracticeMode = c.practice;
    Game.LevelStartScore = c.levelStartScore;
    KeyDown(vk::KeyE);
    GameTick();
    EXPECT_EQ(Game.GameState, c.state) << c.levelStartScore << (c.practice ? " practice" : "");
    ASSERT_FALSE(sounds_.empty());
    EXPECT_EQ(sounds_.back(), c.sound) << c.levelStartScore;
    // Without this, a key still down would carry over into the next case.
    ClearKeys();
  }
}

TEST_F(GameTickTest, PauseFreezesTheClockUntilAKeyResumes) {
  EnterPlay();
  GameTick();
  KeyDown(vk::KeyP);
  GameTick();
  ASSERT_TRUE(Game.Paused);
  // Read after the pausing tick, so that tick is already counted and the later ones must add
  // nothing.
  const int32_t frozen = Levels.LevelTicks;
  for (int i = 0; i < 20; ++i) GameTick();
  EXPECT_EQ(Levels.LevelTicks, frozen);
  EXPECT_EQ(Levels.AnimTicks, frozen);

  KeyDown(vk::KeyP);  // 'P' again pauses anew instead of resuming
  GameTick();
  EXPECT_TRUE(Game.Paused);
  EXPECT_FALSE(AnyKeyDown());

  KeyDown(vk::KeyX);  // any other key resumes, and is consumed
  GameTick();
  EXPECT_FALSE(Game.Paused);
  EXPECT_FALSE(IsKeyDown(vk::KeyX));
  EXPECT_EQ(Levels.LevelTicks, frozen + 1) << "the resuming tick is a play tick";
}

TEST_F(GameTickTest, PauseNeverMovesTheOuterRingOrTheCentreZone) {
  EnterPlay();
  PaintBlocks();
  const Surface painted = screen_;
  Game.Paused = false;
  PauseGame();  // the snapshot is the painted picture
  for (int i = 0; i < 200; ++i) ASSERT_TRUE(PauseTick());
  int changedInside = 0;
  for (int32_t y = 0; y < 400; ++y)
    for (int32_t x = 0; x < 640; ++x) {
      const bool ring = x < 20 || x >= 620 || y < 20 || y >= 380;
      const bool centre = x >= 80 && x < 560 && y >= 140 && y < 260;
      // The box covers columns 100 to 540 and rows 160 to 240. It is left out of both checks
      // because the pause draws over it.
      const bool box = x >= 100 && x < 541 && y >= 160 && y < 241;
      const bool same = screen_.Row(y)[x] == painted.Row(y)[x];
      if (ring || (centre && !box)) {
        ASSERT_TRUE(same) << "pixel " << x << "," << y << " moved";
      } else if (!box && !same) {
        ++changedInside;
      }
    }
  // Ten blocks' worth of pixels, 4000. This is only a lower bound, since a block may show its old
  // colour again after 200 ticks.
  EXPECT_GT(changedInside, 20 * 20 * 10) << "the rest of the picture does scramble";
}

TEST_F(GameTickTest, PauseBoxIsDrawnEveryPausedTick) {
  EnterPlay();
  PaintBlocks();
  // Block column 10, row 10 gives 1 + 330 % 250 = 81, so a kept pixel cannot be mistaken for a
  // cleared one. A pixel is even or odd by x + y: 400 here, 401 for its right neighbour.
  const uint8_t evenInside = PeekPixel(screen_, 200, 200);
  PauseGame();
  host_.repaints = 0;
  ASSERT_TRUE(PauseTick());
  EXPECT_EQ(host_.repaints, 1);
  EXPECT_EQ(PeekPixel(screen_, 100, 160), 7);           // light outline
  EXPECT_EQ(PeekPixel(screen_, 540, 240), 0);           // dark edge below and right
  EXPECT_EQ(PeekPixel(screen_, 201, 200), 0);           // checkerboard inside: odd pixels cleared
  EXPECT_EQ(PeekPixel(screen_, 200, 200), evenInside);  // even ones kept
}

TEST_F(GameTickTest, PauseOnlyFromPlay) {
  Game.GameState = gsMenu;
  PauseGame();
  EXPECT_FALSE(Game.Paused);
  KeyDown(vk::KeyP);
  EXPECT_FALSE(CheckPause()) << "outside play 'P' is an ordinary key";
  EXPECT_TRUE(IsKeyDown(vk::KeyP));
}

TEST_F(GameTickTest, MouseActsAsSpaceOnlyWhereTheGameWaitsForIt) {
  struct Case {
    int32_t state;
    bool paused;
    bool pressesSpace;
    bool releaseClears;
  };
  const Case cases[] = {
      {gsMenu, false, true, true},         {gsWinners, false, true, true}, {gsStory, false, true, true},
      {gsEnterName, false, true, true},    {gsPlay, false, false, false},  {gsPlay, true, true, false},
      {gsLevelSlide, false, false, false},
  };
  for (const Case& c : cases) {
    // Space can still be down from the case before, as release does not clear it during play, and
    // would then pass for a click's press.
    ClearKeys();
    Game.GameState = c.state;
    Game.Paused = c.paused;
    MouseClick();
    EXPECT_EQ(IsKeyDown(vk::Space), c.pressesSpace) << c.state << (c.paused ? " paused" : "");
    // Pressed directly, so the release is tested even in states where the click pressed nothing.
    KeyDown(vk::Space);
    MouseRelease();
    EXPECT_EQ(!IsKeyDown(vk::Space), c.releaseClears) << c.state << (c.paused ? " paused" : "");
  }
}

}  // namespace
}  // namespace glimdra
