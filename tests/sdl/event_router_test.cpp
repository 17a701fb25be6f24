// The router in a real (invisible) SDL window: SDL's dummy video driver
// gives a window and a software renderer without a display.
#include "sdl/event_router.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>

#include "app/edited_pack.h"
#include "app/editor_screen.h"
#include "app/form.h"
#include "base/key_array.h"
#include "base/problem_report.h"
#include "base/window_host.h"
#include "game/game.h"
#include "gamedata/levels.h"
#include "platform/posix_calls.h"
#include "sdl/game_window.h"
#include "support/counting_host.h"
#include "support/test_support.h"

namespace glimdra::sdl {
namespace {

class EventRouterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError();
    glimdra::testing::ResetAllModules();
    std::string error;
    ASSERT_TRUE(window_.Open(error)) << error;
    SetHost(&host_);
    FormCreateWithSeed(1);
    GlimdraForm.Running = true;  // past the first key: keys reach the table
  }
  void TearDown() override {
    FormDestroy();
    SetHost(nullptr);
    SDL_Quit();
  }

  SDL_Event Key(Uint32 type, SDL_Keycode sym, Uint16 mod) {
    SDL_Event event{};
    event.type = type;
    event.key.keysym.sym = sym;
    event.key.keysym.mod = mod;
    return event;
  }
  void Press(SDL_Keycode sym, Uint16 mod = KMOD_NONE) { router_.Handle(Key(SDL_KEYDOWN, sym, mod)); }
  void Release(SDL_Keycode sym, Uint16 mod = KMOD_NONE) { router_.Handle(Key(SDL_KEYUP, sym, mod)); }
  void ControllerButton(Uint8 button, bool down) {
    SDL_Event event{};
    event.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
    event.cbutton.which = 7;
    event.cbutton.button = button;
    router_.Handle(event);
  }
  void FocusLost() {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    router_.Handle(event);
  }
  void Click(int32_t x, int32_t y) {
    SDL_Event event{};
    event.type = SDL_MOUSEBUTTONDOWN;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.x = x;
    event.button.y = y;
    router_.Handle(event);
    event.type = SDL_MOUSEBUTTONUP;
    router_.Handle(event);
  }

  glimdra::testing::CountingHost host_;
  GameWindow window_;
  EventRouter router_{window_};
};

TEST_F(EventRouterTest, WindowShortcutsNeverReachTheKeyTable) {
  Press(SDLK_LALT, KMOD_LALT);
  ASSERT_TRUE(IsKeyDown(vk::Menu));  // Alt alone is the game's, as it always was
  ClearKeys();
  Press(SDLK_RETURN, KMOD_LALT);
  Press(SDLK_EQUALS, KMOD_LALT);
  Press(SDLK_KP_PLUS, KMOD_LALT);
  Press(SDLK_MINUS, KMOD_LALT);
  Release(SDLK_LALT);
  Release(SDLK_RETURN);
  Release(SDLK_EQUALS);
  Release(SDLK_KP_PLUS);
  Release(SDLK_MINUS);
  EXPECT_FALSE(AnyKeyDown());
  EXPECT_TRUE(window_.FullScreen());
  Press(SDLK_RETURN, KMOD_LALT);
  EXPECT_FALSE(window_.FullScreen());
  Release(SDLK_RETURN);
  // Without Alt the same keys are the game's.
  Press(SDLK_RETURN);
  Press(SDLK_MINUS);
  EXPECT_TRUE(IsKeyDown(13));
  EXPECT_TRUE(IsKeyDown(189));
}

TEST_F(EventRouterTest, F12SavesThePictureAndNotAKey) {
  glimdra::testing::TempFolder folder;
  const std::string pictures = folder.Path() + "/shots/new";
  setenv("XDG_PICTURES_DIR", pictures.c_str(), 1);
  Press(SDLK_F12);
  Release(SDLK_F12);
  unsetenv("XDG_PICTURES_DIR");
  EXPECT_FALSE(AnyKeyDown());
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(pictures)) {
    ++files;
    EXPECT_EQ(entry.path().extension(), ".png");
    std::ifstream in(entry.path(), std::ios::binary);
    char signature[8] = {};
    in.read(signature, 8);
    EXPECT_EQ(std::string(signature + 1, 3), "PNG");
  }
  EXPECT_EQ(files, 1);
}

#ifndef _WIN32  // Windows asks the system for its pictures folder
// A picture that cannot be saved is told with the folder and the system's
// reason, and the key still goes to no one.
TEST_F(EventRouterTest, F12ThatCannotSaveTellsWhy) {
  glimdra::testing::TempFolder folder;
  folder.WriteFile("shots", {1});
  const std::string pictures = folder.Path() + "/shots/new";
  std::vector<std::string> problems;
  SetProblemListener([&](const std::string& problem) { problems.push_back(problem); });
  setenv("XDG_PICTURES_DIR", pictures.c_str(), 1);
  Press(SDLK_F12);
  Release(SDLK_F12);
  unsetenv("XDG_PICTURES_DIR");
  SetProblemListener(nullptr);
  EXPECT_FALSE(AnyKeyDown());
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_EQ(problems[0],
            "the screenshot is not saved: cannot make the folder '" + folder.Path() + "/shots': File exists");
}
#endif

TEST_F(EventRouterTest, ControllerButtonsGoThroughTheKeyTable) {
  ControllerButton(SDL_CONTROLLER_BUTTON_A, true);
  ControllerButton(SDL_CONTROLLER_BUTTON_START, true);
  ControllerButton(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, true);
  EXPECT_TRUE(IsKeyDown(vk::Space));
  EXPECT_TRUE(IsKeyDown(vk::KeyP));
  EXPECT_TRUE(IsKeyDown(vk::Right));
  ControllerButton(SDL_CONTROLLER_BUTTON_A, false);
  ControllerButton(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, false);
  EXPECT_TRUE(IsKeyDown(vk::Space));   // latched like the keyboard's space
  EXPECT_FALSE(IsKeyDown(vk::Right));  // held like an arrow
}

TEST_F(EventRouterTest, FirstControllerPressStartsTheGameUnrecorded) {
  GlimdraForm.Running = false;
  ControllerButton(SDL_CONTROLLER_BUTTON_B, true);
  EXPECT_TRUE(GlimdraForm.Running);
  EXPECT_FALSE(IsKeyDown(vk::Return));
}

TEST_F(EventRouterTest, APointerRestingWhileTheWindowChangesUnderItDoesNotMove) {
  auto motion = [&](int32_t x, int32_t y) {
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.x = x;
    event.motion.y = y;
    router_.Handle(event);
  };
  SDL_Window* window = nullptr;
  for (Uint32 id = 1; id < 16 && !window; ++id) window = SDL_GetWindowFromID(id);
  ASSERT_NE(window, nullptr);
  SDL_SetWindowPosition(window, 100, 100);
  motion(200, 150);
  ASSERT_EQ(Game.MouseX, 200);
  ASSERT_EQ(Game.MouseY, 150);
  // The window moves 40 right and 30 down, as one that grows or shrinks
  // about its centre does; the pointer stays where it was on the desktop.
  SDL_SetWindowPosition(window, 140, 130);
  motion(160, 120);
  EXPECT_EQ(Game.MouseX, 200);
  EXPECT_EQ(Game.MouseY, 150);
  // The same place again is still no move; one pixel on is.
  motion(160, 120);
  EXPECT_EQ(Game.MouseX, 200);
  motion(161, 120);
  EXPECT_EQ(Game.MouseX, 161);
  EXPECT_EQ(Game.MouseY, 120);
}

TEST_F(EventRouterTest, ClicksInTheDragBandDoNotReachTheGame) {
  GlimdraForm.Running = false;
  int32_t scale = window_.Scale();
  Click(500 * scale, 10 * scale);
  EXPECT_FALSE(GlimdraForm.Running);
  Click(581 * scale, 10 * scale);  // the column between band and buttons is an ordinary click
  EXPECT_TRUE(GlimdraForm.Running);
  Click(620 * scale, 5 * scale);
  EXPECT_EQ(host_.terminations, 1);
}

TEST_F(EventRouterTest, VirtualControllerIsPickedUpWhenPluggedIn) {
  // The dummy window never has the focus, and SDL drops controller input
  // of unfocused programs unless told otherwise.
  SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
  SDL_VirtualJoystickDesc desc{};
  desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
  desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
  desc.naxes = SDL_CONTROLLER_AXIS_MAX;
  desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
  desc.name = "test pad";
  const int device = SDL_JoystickAttachVirtualEx(&desc);
  if (device < 0) GTEST_SKIP() << "no virtual joysticks: " << SDL_GetError();
  auto pump = [this] {
    SDL_Event event;
    while (SDL_PollEvent(&event)) router_.Handle(event);
  };
  pump();  // the router opens the new controller
  SDL_Joystick* stick = SDL_JoystickOpen(device);
  ASSERT_NE(stick, nullptr) << SDL_GetError();
  SDL_JoystickSetVirtualButton(stick, SDL_CONTROLLER_BUTTON_DPAD_DOWN, 1);
  SDL_JoystickSetVirtualAxis(stick, SDL_CONTROLLER_AXIS_LEFTX, -32768);
  SDL_JoystickUpdate();
  SDL_GameControllerUpdate();
  pump();
  EXPECT_TRUE(IsKeyDown(vk::Down));
  EXPECT_TRUE(IsKeyDown(vk::Left));
  SDL_JoystickClose(stick);
  SDL_JoystickDetachVirtual(device);
  pump();  // unplugged: its arrows are let go
  EXPECT_FALSE(IsKeyDown(vk::Down));
  EXPECT_FALSE(IsKeyDown(vk::Left));
}

// The level editor in the same window and routing: a pack of one level
// where the hero walks right twice to the exit.
class EditorRoutingTest : public EventRouterTest {
 protected:
  void SetUp() override {
    EventRouterTest::SetUp();
    levelSet_ = LevelSet;
    GlimdraForm.Running = false;  // the game waits for a test play
    std::string pack = "\"Walk\"\n\"0 30\"\n\"RbR E               \"\n";
    for (int i = 0; i < 9; ++i) pack += "\"                    \"\n";
    folder_.WriteFile("walk.pack", std::vector<uint8_t>(pack.begin(), pack.end()));
    const std::string path = folder_.Path() + "/walk.pack";
    ASSERT_TRUE(UseEditedPack(path));
    editor_ = std::make_unique<EditorScreen>(host_, path, "");
    SetHost(editor_.get());
    router_.SetEditor(editor_.get());
  }
  void TearDown() override {
    router_.SetEditor(nullptr);
    SetHost(&host_);
    LevelSet = levelSet_;
    EventRouterTest::TearDown();
  }
  // P, then ticks until the hero stands in the maze after the level slide.
  void StartTestPlay() {
    Press(SDLK_p);
    Release(SDLK_p);
    ASSERT_FALSE(editor_->Editing());
    for (int i = 0; i < 20 && Game.GameState != gsPlay; ++i) editor_->Tick();
    ASSERT_EQ(Game.GameState, gsPlay);
  }
  void Quit() {
    SDL_Event event{};
    event.type = SDL_QUIT;
    router_.Handle(event);
  }

  glimdra::testing::TempFolder folder_;
  LevelSetUnit levelSet_;
  std::unique_ptr<EditorScreen> editor_;
};

TEST_F(EditorRoutingTest, TestPlayAnswersThePlayersKeysAndTheControllerWhichEditingDoesNot) {
  KeyBindings bindings;
  std::string why;
  ASSERT_TRUE(bindings.Bind("left", "A", why)) << why;
  router_.SetKeyBindings(bindings);
  struct Case {
    const char* name;
    std::function<void(bool)> hold;
    int32_t key;
  };
  const Case cases[] = {
      {"the player's key for left", [this](bool down) { down ? Press(SDLK_a) : Release(SDLK_a); }, vk::Left},
      {"the pad's down", [this](bool down) { ControllerButton(SDL_CONTROLLER_BUTTON_DPAD_DOWN, down); },
       vk::Down},
      {"the pad's A", [this](bool down) { ControllerButton(SDL_CONTROLLER_BUTTON_A, down); }, vk::Space},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.hold(true);
    EXPECT_FALSE(IsKeyDown(c.key));
    c.hold(false);
  }
  EXPECT_TRUE(editor_->Editing());
  StartTestPlay();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ClearKeys();
    c.hold(true);
    EXPECT_TRUE(IsKeyDown(c.key));
    c.hold(false);
  }
}

TEST_F(EditorRoutingTest, TestPlayPausesOnLosingTheFocusAndEditingDoesNot) {
  FocusLost();
  EXPECT_FALSE(Game.Paused);
  EXPECT_TRUE(editor_->Editing());
  StartTestPlay();
  FocusLost();
  EXPECT_TRUE(Game.Paused);
  // The game's pause holds the test play until a key.
  editor_->Tick();
  EXPECT_FALSE(editor_->Editing());
}

TEST_F(EditorRoutingTest, WhileEditingKeysTextAndClicksAreTheEditorsAndNeverTheGames) {
  Press(SDLK_RIGHT);
  Release(SDLK_RIGHT);
  EXPECT_EQ(editor_->Session().Model.CursorCol, 2);
  EXPECT_FALSE(AnyKeyDown());
  EXPECT_FALSE(SDL_IsTextInputActive());
  Press(SDLK_n);  // names the level: typed text is taken
  EXPECT_TRUE(SDL_IsTextInputActive());
  SDL_Event text{};
  text.type = SDL_TEXTINPUT;
  SDL_strlcpy(text.text.text, "Hi", sizeof text.text.text);
  router_.Handle(text);
  EXPECT_EQ(editor_->Session().NameDraft, "Hi");
  Press(SDLK_ESCAPE);
  EXPECT_FALSE(SDL_IsTextInputActive());
  // A click on a cell paints it; the game is still waiting for its first input.
  const int32_t scale = window_.Scale();
  Click((32 * (4 + 1) - 32) * scale, (16 * (1 - 4) + 218) * scale);
  EXPECT_EQ(editor::FloorAt(editor_->Session().Model, 4, 1), 'R');
  EXPECT_FALSE(GlimdraForm.Running);
}

TEST_F(EditorRoutingTest, ClosingTheWindowWithUnsavedChangesAsksEvenDuringATestPlay) {
  Press(SDLK_y);  // a change: the floor style
  StartTestPlay();
  const int32_t scale = window_.Scale();
  Click(620 * scale, 5 * scale);  // the drawn close button, through the game
  EXPECT_EQ(host_.terminations, 0);
  EXPECT_TRUE(editor_->Editing());
  EXPECT_EQ(editor_->Session().Mode, editor::EditorMode::AskingToLeave);
  Press(SDLK_ESCAPE);  // stays
  StartTestPlay();
  Quit();  // the window manager's close
  EXPECT_EQ(host_.terminations, 0);
  EXPECT_EQ(editor_->Session().Mode, editor::EditorMode::AskingToLeave);
  Press(SDLK_q);
  EXPECT_EQ(host_.terminations, 1);
}

}  // namespace
}  // namespace glimdra::sdl
