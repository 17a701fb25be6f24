// The main menu: moving the highlight by keys and mouse, the level picker,
// and what the items do.
#include "game/menu.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "base/key_array.h"
#include "game/maze_rules.h"
#include "game/screen_fixture.h"
#include "gamedata/level_pack.h"
#include "gamedata/levels.h"
#include "gamedata/settings.h"

namespace glimdra {
namespace {

class MenuTest : public ScreenFixture {
 protected:
  void SetUp() override {
    ScreenFixture::SetUp();
    SetDefaultWinners();
    Game.GameState = gsMenu;
    Levels.AnimTicks = 1;  // off the picker's once-a-second step
  }
  // One tick as the dispatcher runs it: counters first, then the menu.
  static void Tick(std::initializer_list<int32_t> keys = {}) {
    for (int32_t key : keys) KeyDown(key);
    ++Levels.AnimTicks;
    ++Levels.LevelTicks;
    MenuTick();
  }
};

TEST_F(MenuTest, ArrowsWrapAtBothEndsOnTheNextTick) {
  Game.MenuSel = 1;
  Tick({vk::Up});
  EXPECT_EQ(Game.MenuSel, 0);  // left for the next tick to wrap
  Tick();
  EXPECT_EQ(Game.MenuSel, 6);
  Tick({vk::Down});
  EXPECT_EQ(Game.MenuSel, 7);
  Tick();
  EXPECT_EQ(Game.MenuSel, 1);
  EXPECT_FALSE(AnyKeyDown());
}

TEST_F(MenuTest, LetterEHighlightsExitAndTheNextSpaceEndsTheProgram) {
  Game.MenuSel = 3;
  Tick({vk::KeyE});
  EXPECT_EQ(Game.MenuSel, 6);
  EXPECT_EQ(host_.terminations, 0);
  EXPECT_EQ(Game.GameState, gsMenu);
  Tick({vk::Space});
  EXPECT_EQ(host_.terminations, 1);
}

TEST_F(MenuTest, OnlyTheFirstOfTwoKeysActs) {
  struct Case {
    int32_t first, second;
    int32_t sel;
  };
  // Start on item 3 ("Story"), so a space that acted would leave the menu.
  const Case cases[] = {{vk::KeyE, vk::Down, 6},
                        {vk::Down, vk::Up, 4},
                        {vk::Up, vk::Space, 2},
                        {vk::Down, vk::Return, 4},
                        {vk::Space, vk::KeyA, 3}};
  for (const Case& c : cases) {
    Game.GameState = gsMenu;
    Game.MenuSel = 3;
    Tick({c.first, c.second});
    SCOPED_TRACE(c.first);
    EXPECT_EQ(Game.MenuSel, c.sel);
    EXPECT_EQ(Game.GameState, c.first == vk::Space ? gsStory : gsMenu);
    EXPECT_FALSE(AnyKeyDown());
  }
}

TEST_F(MenuTest, PointerSelectsInsideItemBandsOnly) {
  struct Case {
    int32_t x, y;
    int32_t sel;  // 0: the highlight stays on item 4
  };
  const Case cases[] = {{101, 86, 1},  {539, 119, 1}, {101, 85, 0},  {100, 100, 0}, {540, 100, 0},
                        {320, 120, 0}, {320, 125, 0}, {320, 126, 2}, {320, 319, 6}, {320, 320, 0}};
  for (const Case& c : cases) {
    Game.MenuSel = 4;
    Game.MouseX = c.x;
    Game.MouseY = c.y;
    Tick();
    SCOPED_TRACE(::testing::Message() << c.x << "," << c.y);
    EXPECT_EQ(Game.MenuSel, c.sel == 0 ? 4 : c.sel);
    EXPECT_EQ(Game.MouseX, c.sel == 0 ? c.x : -1);
    EXPECT_EQ(Game.MouseY, c.sel == 0 ? c.y : -1);
  }
}

TEST_F(MenuTest, RestingPointerDoesNotPullTheHighlightBack) {
  Game.MenuSel = 1;
  Game.MouseX = 320;
  Game.MouseY = 180;  // over "Story"
  Tick();
  EXPECT_EQ(Game.MenuSel, 3);
  Tick({vk::Down});
  Tick();
  Tick();
  EXPECT_EQ(Game.MenuSel, 4);
  Game.MouseX = 321;  // the mouse moves again, still over "Story"
  Game.MouseY = 180;
  Tick();
  EXPECT_EQ(Game.MenuSel, 3);
}

TEST_F(MenuTest, LevelPickerStepsOnceASecondAndWrapsWithArrows) {
  Game.MenuSel = 2;
  Game.CrackLevel = 1;
  Levels.AnimTicks = 0;
  std::vector<int32_t> levels;
  for (int i = 0; i < 60; ++i) {
    Tick();
    levels.push_back(Game.CrackLevel);
  }
  // AnimTicks 20, 40, 60 step the number: ticks 20, 40 and 60 of the loop.
  EXPECT_EQ(levels[18], 1);
  EXPECT_EQ(levels[19], 2);
  EXPECT_EQ(levels[38], 2);
  EXPECT_EQ(levels[39], 3);
  EXPECT_EQ(levels[59], 4);

  Tick({vk::Right});  // AnimTicks 61: steps at once and restarts the second
  EXPECT_EQ(Game.CrackLevel, 5);
  EXPECT_EQ(Levels.AnimTicks, 0);
  for (int i = 0; i < 19; ++i) Tick();
  EXPECT_EQ(Game.CrackLevel, 5);
  Tick();
  EXPECT_EQ(Game.CrackLevel, 6);

  Game.CrackLevel = 1;
  Tick({vk::Left});
  EXPECT_EQ(Game.CrackLevel, 9);
  Tick({vk::Right});
  EXPECT_EQ(Game.CrackLevel, 1);
  Tick({vk::Left, vk::Right});  // left wins
  EXPECT_EQ(Game.CrackLevel, 9);

  // Not highlighted: the number stands still.
  Game.MenuSel = 1;
  Levels.AnimTicks = 19;
  Tick({vk::Left});
  EXPECT_EQ(Game.CrackLevel, 9);
}

TEST_F(MenuTest, WithALevelPackThePickerRunsOverThePacksLevels) {
  std::vector<LevelText> pack = BuiltInLevels();
  pack.resize(3);
  UseLevelPack(pack, "DATA\\pack-three.cfg");
  Game.MenuSel = 2;
  Game.CrackLevel = 1;
  Tick({vk::Left});
  EXPECT_EQ(Game.CrackLevel, 3);
  Tick({vk::Right});
  EXPECT_EQ(Game.CrackLevel, 1);
  Game.CrackLevel = 3;
  Levels.AnimTicks = 19;
  Tick();  // the second's step wraps at the pack's end too
  EXPECT_EQ(Game.CrackLevel, 1);
  UseLevelPack({}, "");
}

TEST_F(MenuTest, SoundSwitchTogglesMusicAndWritesTheFile) {
  const auto soundByte = [] {
    std::ifstream in(std::filesystem::path("DATA") / "one.cfg", std::ios::binary);
    std::vector<char> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    return bytes.size() == 636 ? bytes[380] : -1;
  };
  Game.MenuSel = 5;
  Tick();
  EXPECT_EQ(Menu.MenuTexts[5], "Sound off");
  Tick({vk::Space});
  EXPECT_TRUE(Sound.SoundOn);
  EXPECT_EQ(sounds_, std::vector<std::string>{"loop 20"});
  EXPECT_EQ(soundByte(), 1);
  EXPECT_EQ(Menu.MenuTexts[5], "Sound off");  // the new text shows from the next tick
  Tick();
  EXPECT_EQ(Menu.MenuTexts[5], "Sound on");

  Tick({vk::Return});
  EXPECT_FALSE(Sound.SoundOn);
  EXPECT_EQ(sounds_.back(), "stop");
  EXPECT_EQ(soundByte(), 0);
  EXPECT_EQ(Game.GameState, gsMenu);

  Tick({vk::Space});  // on again, then a restart of the program reads it back
  Settings = SettingsUnit{};
  Sound.SoundOn = false;
  ReadSettings();
  EXPECT_TRUE(Sound.SoundOn);
}

TEST_F(MenuTest, ShowMenuResetsTheWinnerRankAndDissolves) {
  Game.GameState = gsWinners;
  Game.NewWinnerRank = 3;
  Sound.SoundOn = true;
  KeyDown(vk::Space);
  ShowMenu();
  EXPECT_EQ(Game.GameState, gsMenu);
  EXPECT_EQ(Game.NewWinnerRank, 0);
  EXPECT_EQ(Menu.MenuTexts[5], "Sound on");
  EXPECT_FALSE(AnyKeyDown());
  EXPECT_EQ(host_.repaints, 16);
  EXPECT_TRUE(sounds_.empty());  // the callers start the music
}

TEST_F(MenuTest, StoryAndWinnersItemsOpenTheirScreens) {
  Game.MenuSel = 3;
  Tick({vk::Space});
  EXPECT_EQ(Game.GameState, gsStory);
  Game.GameState = gsMenu;
  Game.MenuSel = 4;
  Tick({vk::Return});
  EXPECT_EQ(Game.GameState, gsWinners);
  EXPECT_EQ(Game.NewWinnerRank, 0);
  EXPECT_TRUE(sounds_.empty());
}

TEST_F(MenuTest, StartAndCrackLevelBeginAFreshGame) {
  // A practice game of level 4, then "Start" plays the full run again.
  Game.MenuSel = 2;
  Game.CrackLevel = 4;
  Game.Score = 777;
  Game.Lives = 1;
  Levels.Saved = 3;
  Tick({vk::Space});
  EXPECT_EQ(Game.GameState, gsLevelSlide);
  EXPECT_TRUE(Game.PracticeMode);
  EXPECT_EQ(Levels.LevelNo, 4);
  EXPECT_EQ(Game.Score, 0);
  EXPECT_EQ(Game.LevelStartScore, 0);
  EXPECT_EQ(Game.Lives, 5);
  EXPECT_EQ(Levels.Saved, 0);
  EXPECT_EQ(Hero.Action, acAppear);
  EXPECT_EQ(Hero.TargetCol, Hero.PlayerCol);
  EXPECT_EQ(Hero.TargetRow, Hero.PlayerRow);
  EXPECT_EQ(Hero.PlayerFrame, 1);
  EXPECT_EQ(sounds_.back(), "stop");
  EXPECT_EQ(Game.DrawTarget, &screen_);

  Game.GameState = gsMenu;
  Game.MenuSel = 1;
  Tick({vk::Space});
  EXPECT_EQ(Game.GameState, gsLevelSlide);
  EXPECT_FALSE(Game.PracticeMode);
  EXPECT_EQ(Levels.LevelNo, 1);
  EXPECT_EQ(Game.Lives, 5);
}

TEST_F(MenuTest, EverySheetAndFontIsLeftInTheKeyedMode) {
  LoadArtwork();
  ShowMenu();
  for (int32_t sel = 1; sel <= 6; ++sel) {
    Game.MenuSel = sel;
    Tick();
  }
  for (const TAnimBitmap* sheet :
       {&GGraph.cbw, &GGraph.CBXXX, &GGraph.FNT6MWB.Glyphs, &GGraph.FNT6SGB.Glyphs}) {
    EXPECT_EQ(sheet->Mode, ModeKeyed);
  }
}

}  // namespace
}  // namespace glimdra
