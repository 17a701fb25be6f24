/*
 * Calls the form's key, mouse, timer and deactivation handlers directly, with a counting host
 * standing in for the window, and checks the effect on the game state, the key table, the sounds
 * and the host's counters. The handlers work on global modules such as Game, GlimdraForm and
 * Levels, so the tests that change them reset all modules before and after. Much of the behaviour
 * hangs on GlimdraForm.Running: ticks do nothing until a first key or click sets it and opens the
 * menu, and only later input counts as game input.
 */
#include "app/form.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/key_array.h"
#include "game/game.h"
#include "gamedata/levels.h"
#include "sound/sound.h"
#include "support/counting_host.h"
#include "support/test_support.h"

namespace glimdra {
namespace {

class FormTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testing::ResetAllModules();
    SetHost(&host);
    // Set before the form is created and shown, so the sounds of the start are recorded too. Each
    // entry is the way joined to the slot: "loop" and 19 give "loop19".
    SetSoundObserver([this](const char* way, int32_t slot) { sounds.push_back(way + std::to_string(slot)); });
    FormCreateWithSeed(1);
    FormShow();
  }
  void TearDown() override { testing::ResetAllModules(); }

  testing::CountingHost host;
  std::vector<std::string> sounds;
};

TEST(StripRegionTest, RegionsOfTheTitleStrip) {
  struct Case {
    int32_t x, y;
    StripRegion region;
  };
  // The rows probe both edges of each region: x 425 to 580 drags, 582 to 610 minimises, 611 to 639
  // closes, all for y 0 to 27. Column 581 belongs to no region.
  const Case cases[] = {
      {425, 0, StripRegion::DragBand},       {580, 27, StripRegion::DragBand},
      {424, 10, StripRegion::None},          {581, 10, StripRegion::None},
      {582, 0, StripRegion::MinimiseButton}, {610, 27, StripRegion::MinimiseButton},
      {611, 0, StripRegion::CloseButton},    {639, 27, StripRegion::CloseButton},
      {639, 28, StripRegion::None},          {500, -1, StripRegion::None},
      {640, 10, StripRegion::None},
  };
  for (const Case& c : cases) EXPECT_EQ(StripRegionAt(c.x, c.y), c.region) << c.x << "," << c.y;
}

TEST(StripRegionTest, OnlyTheDragBandIsCaption) {
  EXPECT_EQ(FormHitTest(425, 0), HitTestResult::Caption);
  EXPECT_EQ(FormHitTest(580, 27), HitTestResult::Caption);
  // The two buttons at x 600 and 625 answer Client as well, like points outside the strip or left
  // of the window.
  for (auto [x, y] : {std::pair{581, 10}, {600, 10}, {625, 10}, {500, 28}, {-100, -5}, {0, 0}})
    EXPECT_EQ(FormHitTest(x, y), HitTestResult::Client) << x << "," << y;
}

TEST_F(FormTest, NothingHappensBeforeTheFirstInput) {
  for (int i = 0; i < 100; ++i) FormTimer();
  EXPECT_EQ(Game.GameState, gsStart);
  EXPECT_EQ(Levels.AnimTicks, 0);
  EXPECT_EQ(host.repaints, 0);
  // This one loop comes from SetUp; the hundred timer calls add no sound.
  EXPECT_EQ(sounds, std::vector<std::string>{"loop19"});
}

TEST_F(FormTest, FirstKeyOpensTheMenuAndIsNotRecorded) {
  FormKeyDown(vk::Space);
  EXPECT_TRUE(GlimdraForm.Running);
  EXPECT_EQ(Game.GameState, gsMenu);
  EXPECT_FALSE(AnyKeyDown());
  EXPECT_EQ(sounds, (std::vector<std::string>{"loop19", "loop20"}));
  // All 16 repaints happen inside the one FormKeyDown call, as no timer tick has run yet.
  EXPECT_EQ(host.repaints, 16) << "the menu dissolves in";
  FormKeyDown(vk::Space);
  EXPECT_TRUE(IsKeyDown(vk::Space)) << "the second press is a key press";
}

TEST_F(FormTest, TicksRunOnlyOnceRunning) {
  FormKeyDown(vk::KeyA);
  FormTimer();
  FormTimer();
  // Exactly two: the key press that opened the menu advances no tick itself.
  EXPECT_EQ(Levels.AnimTicks, 2);
  EXPECT_TRUE(GlimdraForm.Running) << "the gate opens again after each tick";
}

TEST_F(FormTest, ClickOutsideTheButtonsStartsTheGameEvenAtColumn581) {
  ScreenMouseDown(581, 10);
  EXPECT_EQ(Game.GameState, gsMenu);
  ScreenMouseUp(581, 10);
  ScreenMouseDown(581, 10);
  EXPECT_TRUE(IsKeyDown(vk::Space)) << "afterwards a click in the menu presses space";
  ScreenMouseUp(581, 10);
  EXPECT_FALSE(AnyKeyDown()) << "and its release clears the keys";
}

// The button armed by the press decides the action, and the release point is ignored: a press at
// 625 released at 600, over the other button's columns, still terminates.
TEST_F(FormTest, ButtonsActOnReleaseWhereverItHappens) {
  struct Case {
    int32_t pressX, releaseX;
    int terminations, minimisations;
  };
  const Case cases[] = {
      {625, 600, 1, 0},  // close pressed, released over minimise: ends
      {625, 10, 1, 0},   // close pressed, released anywhere: ends
      {600, 300, 0, 1},  // minimise pressed, released elsewhere: minimises
  };
  for (const Case& c : cases) {
    // Zeroes the counters for the row by assigning in place, so the address given to SetHost stays
    // valid.
    host = testing::CountingHost{};
    ScreenMouseDown(c.pressX, 5);
    EXPECT_EQ(Game.GameState, gsStart) << "a button press is not the first input";
    ScreenMouseUp(c.releaseX, 300);
    EXPECT_EQ(host.terminations, c.terminations) << c.pressX << "->" << c.releaseX;
    EXPECT_EQ(host.minimisations, c.minimisations) << c.pressX << "->" << c.releaseX;
  }
  EXPECT_FALSE(GlimdraForm.CloseArmed);
  EXPECT_FALSE(GlimdraForm.MinimiseArmed);
}

TEST_F(FormTest, StripButtonsArmOnPressAndFireOnceOnRelease) {
  struct Case {
    int32_t x, y;
    bool taken;
    StripRegion fired;
  };
  const Case cases[] = {
      {625, 5, true, StripRegion::CloseButton},
      {600, 20, true, StripRegion::MinimiseButton},
      {500, 5, false, StripRegion::None},   // the drag band is the window system's
      {625, 28, false, StripRegion::None},  // below the strip
  };
  for (const Case& c : cases) {
    EXPECT_EQ(StripButtonPress(c.x, c.y), c.taken) << c.x << "," << c.y;
    EXPECT_EQ(StripButtonRelease(), c.fired) << c.x << "," << c.y;
    // The first release disarms the button, so no row leaves one armed for the next.
    EXPECT_EQ(StripButtonRelease(), StripRegion::None) << "a second release fires nothing";
  }
}

TEST_F(FormTest, MouseMovesAreRemembered) {
  ScreenMouseMove(123, 45);
  EXPECT_EQ(Game.MouseX, 123);
  EXPECT_EQ(Game.MouseY, 45);
}

TEST_F(FormTest, LosingTheForegroundPausesOnlyDuringPlay) {
  FormKeyDown(vk::Space);
  AppDeactivate();
  EXPECT_FALSE(Game.Paused) << "the menu is not paused";
  // Set by hand, so the only difference between the two AppDeactivate calls is the game state.
  Game.GameState = gsPlay;
  AppDeactivate();
  EXPECT_TRUE(Game.Paused);
}

// The form records releases of the arrow keys only: every other key stays
// latched in the key table (base/key_array.h) until a handler clears it.
// Running, but no window shown: keys go straight to the table.
TEST(FormKeyTableTest, OnlyArrowReleasesReachTheTable) {
  testing::ResetAllModules();
  // Without this the first key would be taken as the input that opens the menu and would not reach
  // the table.
  GlimdraForm.Running = true;
  struct Case {
    int32_t key;
    bool downAfterRelease;
  };
  const Case cases[] = {{vk::Left, false},  {vk::Up, false},  {vk::Right, false},
                        {vk::Down, false},  {vk::KeyX, true}, {vk::Space, true},
                        {vk::Return, true}, {36, true},       {41, true}};
  for (const Case& c : cases) {
    ClearKeys();
    FormKeyDown(c.key);
    FormKeyUp(c.key);
    EXPECT_EQ(IsKeyDown(c.key), c.downAfterRelease) << c.key;
  }
  testing::ResetAllModules();
}

}  // namespace
}  // namespace glimdra
