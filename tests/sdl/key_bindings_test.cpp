// The player's extra keys, through the router and the key table, in a real
// (invisible) SDL window.
#include "sdl/key_bindings.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/form.h"
#include "app/options_file.h"
#include "base/key_array.h"
#include "game/game.h"
#include "sdl/event_router.h"
#include "sdl/game_window.h"
#include "support/counting_host.h"
#include "support/test_support.h"

namespace glimdra::sdl {
namespace {

class KeyBindingsTest : public ::testing::Test {
 protected:
  // The video hint must be set before SDL_Init, which picks the driver. A fatal failure here skips
  // the test body, but TearDown still runs.
  void SetUp() override {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
    glimdra::testing::ResetAllModules();
    std::string error;
    ASSERT_TRUE(window_.Open(error)) << error;
    SetHost(&host_);
    FormCreateWithSeed(1);
    GlimdraForm.Running = true;
    Game.GameState = gsPlay;
    KeyBindings bindings;
    // The first entry spells out std::pair so that the list's type can be deduced; the others can
    // then be plain braces.
    for (const auto& [game, key] :
         {std::pair{"left", "A"}, {"right", "d"}, {"down", "Keypad 2"}, {"pause", "Space"}, {"end", "Q"}}) {
      std::string why;
      ASSERT_TRUE(bindings.Bind(game, key, why)) << game << ": " << why;
    }
    router_.SetKeyBindings(bindings);
  }
  // The form is destroyed while its host is still set. The global host pointer is then cleared,
  // because host_ dies with the fixture.
  void TearDown() override {
    FormDestroy();
    SetHost(nullptr);
    SDL_Quit();
  }
  void Key(Uint32 type, SDL_Keycode sym) {
    SDL_Event event{};
    event.type = type;
    event.key.keysym.sym = sym;
    router_.Handle(event);
  }

  glimdra::testing::CountingHost host_;
  GameWindow window_;
  // Declared after window_ because it is built from it: members are constructed in the order of
  // their declaration.
  EventRouter router_{window_};
};

TEST_F(KeyBindingsTest, AStandInActsAsItsGameKey) {
  Key(SDL_KEYDOWN, SDLK_a);
  EXPECT_TRUE(IsKeyDown(vk::Left));
  EXPECT_FALSE(IsKeyDown(vk::KeyA));
  Key(SDL_KEYDOWN, SDLK_KP_2);
  EXPECT_TRUE(IsKeyDown(vk::Down));
  // The arrows themselves still work beside their stand-ins.
  Key(SDL_KEYDOWN, SDLK_RIGHT);
  EXPECT_TRUE(IsKeyDown(vk::Right));
}

// Whether a release clears a key follows from the game key stood in for: D acts as the right arrow
// and lets go, while Space and Q act as 'P' and 'E' and stay down.
TEST_F(KeyBindingsTest, AnArrowsStandInIsReleasedLikeAnArrowAndALatchedKeysStandInIsNot) {
  Key(SDL_KEYDOWN, SDLK_d);
  Key(SDL_KEYDOWN, SDLK_SPACE);
  Key(SDL_KEYDOWN, SDLK_q);
  ASSERT_TRUE(IsKeyDown(vk::Right));
  ASSERT_TRUE(IsKeyDown(vk::KeyP));
  ASSERT_TRUE(IsKeyDown(vk::KeyE));
  Key(SDL_KEYUP, SDLK_d);
  Key(SDL_KEYUP, SDLK_SPACE);
  Key(SDL_KEYUP, SDLK_q);
  EXPECT_FALSE(IsKeyDown(vk::Right));
  EXPECT_TRUE(IsKeyDown(vk::KeyP));  // latched, as 'P' itself is
  EXPECT_TRUE(IsKeyDown(vk::KeyE));
  EXPECT_FALSE(IsKeyDown(vk::Space));
}

// A and Space stand for left and pause in play, yet a name must be able to contain both.
TEST_F(KeyBindingsTest, ANameIsTypedWithTheKeysOwnLetters) {
  Game.GameState = gsEnterName;
  Key(SDL_KEYDOWN, SDLK_a);
  Key(SDL_KEYDOWN, SDLK_SPACE);
  EXPECT_TRUE(IsKeyDown(vk::KeyA));
  EXPECT_TRUE(IsKeyDown(vk::Space));
  EXPECT_FALSE(IsKeyDown(vk::Left));
  EXPECT_FALSE(IsKeyDown(vk::KeyP));
}

// The release must undo the code that the press set. Translated afresh for name entry, it would
// let go of 'A' and leave the left arrow down.
TEST_F(KeyBindingsTest, AKeyHeldAcrossAScreenChangeIsReleasedAsItWasPressed) {
  Key(SDL_KEYDOWN, SDLK_a);
  ASSERT_TRUE(IsKeyDown(vk::Left));
  Game.GameState = gsEnterName;
  Key(SDL_KEYUP, SDLK_a);
  EXPECT_FALSE(IsKeyDown(vk::Left));
}

TEST_F(KeyBindingsTest, OffMazePlayEveryKeyKeepsItsOwnMeaning) {
  struct Case {
    const char* where;
    int32_t state;
    bool paused;
  };
  // The last case is maze play itself, told apart from the fixture's starting state only by
  // Paused.
  for (const Case& c : {Case{"menu", gsMenu, false}, Case{"story", gsStory, false},
                        Case{"best players", gsWinners, false}, Case{"name entry", gsEnterName, false},
                        Case{"first picture", gsStart, false}, Case{"pause", gsPlay, true}}) {
    // Space stays down after its release, so without this a later screen could pass on a key left
    // from the one before.
    ClearKeys();
    Game.GameState = c.state;
    Game.Paused = c.paused;
    Key(SDL_KEYDOWN, SDLK_SPACE);
    Key(SDL_KEYDOWN, SDLK_a);
    Key(SDL_KEYDOWN, SDLK_q);
    EXPECT_TRUE(IsKeyDown(vk::Space)) << c.where;
    EXPECT_TRUE(IsKeyDown(vk::KeyA)) << c.where;
    EXPECT_FALSE(IsKeyDown(vk::KeyP)) << c.where;
    EXPECT_FALSE(IsKeyDown(vk::Left)) << c.where;
    EXPECT_FALSE(IsKeyDown(vk::KeyE)) << c.where;
    // Releasing all three makes the next screen's events fresh presses, not repeats of keys still
    // held.
    Key(SDL_KEYUP, SDLK_SPACE);
    Key(SDL_KEYUP, SDLK_a);
    Key(SDL_KEYUP, SDLK_q);
  }
}

// The same key is translated anew at each press: the first Space goes in as 'P' and pauses, the
// second arrives during the pause and goes in as Space, which resumes.
TEST_F(KeyBindingsTest, SpaceStandingInForThePausePausesPlayAndResumesThePause) {
  Key(SDL_KEYDOWN, SDLK_SPACE);
  Key(SDL_KEYUP, SDLK_SPACE);
  EXPECT_TRUE(CheckPause());
  // "PRESS SPACE TO CONTINUE": as the pause key itself Space would pause again.
  Key(SDL_KEYDOWN, SDLK_SPACE);
  EXPECT_FALSE(CheckPause());
  Key(SDL_KEYUP, SDLK_SPACE);
  // The release must not bring the pause back.
  EXPECT_FALSE(CheckPause());
}

TEST(KeyBindingsNames, AStandInThatTakesAKeyOfPlayIsKnown) {
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
  ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
  struct Case {
    const char* game;
    const char* key;
    bool takes;
  };
  // Space and Return are read in the menu, the pause and the text screens,
  // never in maze play, where a stand-in acts: README's own "pause = Space"
  // takes nothing from play.
  for (const Case& c :
       {Case{"pause", "Space", false}, Case{"end", "Return", false}, Case{"up", "X", true},
        Case{"pause", "E", true}, Case{"end", "P", true}, Case{"left", "Keypad 4", false},
        // A key given the meaning it has in play already.
        Case{"right", "D", false}, Case{"left", "x", false}, Case{"up", "Z", false}, Case{"down", "C", false},
        Case{"right", "C", true}, Case{"left", "Right", true}, Case{"down", "e", true},
        Case{"left", "A", false}, Case{"left", "Left", false}, Case{"pause", "P", false},
        Case{"end", "Q", false}, Case{"jump", "Space", false}, Case{"left", "Nonsense Key", false}})
    EXPECT_EQ(KeyBindings::TakesAKeyOfPlay(c.game, c.key), c.takes) << c.game << " = " << c.key;
  SDL_Quit();
}

// The options README shows (kept in tests/runs as a player's file) bind
// and read without a word: no damaged line, no slip, no key taken from play.
TEST(KeyBindingsNames, TheReadmesExampleOptionsBindWithoutAWord) {
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
  ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
  std::ifstream in(std::string(GLIMDRA_SOURCE_DIR) + "/tests/runs/glimdra.ini", std::ios::binary);
  const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  // A file that fails to open reads as empty text, which would give no problems either; this makes
  // sure the example was really read.
  ASSERT_NE(text.find("pause = Space"), std::string::npos);
  std::vector<std::string> problems;
  const PlayerOptions options = ReadOptionsText(text, problems);
  // The message is evaluated only when the check fails, so front() is never called on an empty
  // list.
  EXPECT_TRUE(problems.empty()) << problems.front();
  // Without this count, a reader that dropped the key lines would leave the loop below with
  // nothing to check.
  ASSERT_EQ(options.Keys.size(), 6u);
  KeyBindings bindings;
  for (const KeyChoice& choice : options.Keys) {
    std::string why;
    EXPECT_TRUE(bindings.Bind(choice.GameKey, choice.KeyName, why)) << why;
    EXPECT_FALSE(KeyBindings::TakesAKeyOfPlay(choice.GameKey, choice.KeyName)) << choice.KeyName;
  }
  SDL_Quit();
}

TEST(KeyBindingsNames, UnknownNamesAndGameKeysAreRefused) {
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
  ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
  KeyBindings bindings;
  std::string why;
  EXPECT_FALSE(bindings.Bind("left", "Nonsense Key", why));
  EXPECT_NE(why.find("'Nonsense Key'"), std::string::npos) << why;
  // "A" is a good key name, so this refusal can only come from the game key.
  EXPECT_FALSE(bindings.Bind("jump", "A", why));
  EXPECT_NE(why.find("'jump'"), std::string::npos) << why;
  // A refused line leaves no partial binding behind.
  EXPECT_TRUE(bindings.Empty());
  SDL_Quit();
}

}  // namespace
}  // namespace glimdra::sdl
