// The router in a real (invisible) SDL window: SDL's dummy video driver
// gives a window and a software renderer without a display.
#include "sdl/event_router.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/form.h"
#include "base/key_array.h"
#include "base/window_host.h"
#include "platform/posix_calls.h"
#include "sdl/game_window.h"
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
  void Click(int32_t x, int32_t y) {
    SDL_Event event{};
    event.type = SDL_MOUSEBUTTONDOWN;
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

}  // namespace
}  // namespace glimdra::sdl
