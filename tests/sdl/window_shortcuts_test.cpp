/*
 * Checks which key presses the program keeps for itself and which go on to the game. A table feeds
 * single presses to ShortcutOf, which sees just the key and its modifiers. The second test drives
 * one ShortcutFilter through a sequence, because its answers also depend on earlier presses that
 * are still held.
 */
#include "sdl/window_shortcuts.h"

#include <gtest/gtest.h>

namespace glimdra::sdl {
namespace {

TEST(WindowShortcutsTest, WhichPressesBelongToTheProgram) {
  const struct {
    SDL_Keycode sym;
    // SDL's modifier bit mask: left and right Alt are separate bits, and a lock such as KMOD_NUM
    // can be set beside them without changing the shortcut.
    Uint16 mod;
    WindowShortcut expected;
  } cases[] = {
      {SDLK_RETURN, KMOD_LALT, WindowShortcut::ToggleFullScreen},
      {SDLK_RETURN, KMOD_RALT, WindowShortcut::ToggleFullScreen},
      {SDLK_KP_ENTER, KMOD_LALT, WindowShortcut::ToggleFullScreen},
      {SDLK_RETURN, KMOD_LALT | KMOD_NUM, WindowShortcut::ToggleFullScreen},
      {SDLK_PLUS, KMOD_LALT, WindowShortcut::ScaleUp},
      {SDLK_EQUALS, KMOD_LALT | KMOD_LSHIFT, WindowShortcut::ScaleUp},
      {SDLK_KP_PLUS, KMOD_RALT, WindowShortcut::ScaleUp},
      {SDLK_MINUS, KMOD_LALT, WindowShortcut::ScaleDown},
      {SDLK_KP_MINUS, KMOD_LALT, WindowShortcut::ScaleDown},
      {SDLK_F12, KMOD_NONE, WindowShortcut::Screenshot},
      {SDLK_F12, KMOD_LSHIFT, WindowShortcut::Screenshot},
      // The game's own keys, also with modifiers the game does not look at.
      {SDLK_RETURN, KMOD_NONE, WindowShortcut::None},
      {SDLK_RETURN, KMOD_LCTRL, WindowShortcut::None},
      {SDLK_KP_PLUS, KMOD_NONE, WindowShortcut::None},
      {SDLK_MINUS, KMOD_LSHIFT, WindowShortcut::None},
      {SDLK_LALT, KMOD_LALT, WindowShortcut::None},
      {SDLK_x, KMOD_LALT, WindowShortcut::None},
      {SDLK_F11, KMOD_NONE, WindowShortcut::None},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ShortcutOf(c.sym, c.mod), c.expected) << SDL_GetKeyName(c.sym) << " mod " << c.mod;
}

TEST(WindowShortcutsTest, TheReleaseOfATakenPressIsTakenEvenAfterAltWentUp) {
  ShortcutFilter filter;
  EXPECT_EQ(filter.Press(SDLK_LALT, KMOD_LALT), WindowShortcut::None);
  EXPECT_EQ(filter.Press(SDLK_RETURN, KMOD_LALT), WindowShortcut::ToggleFullScreen);
  EXPECT_FALSE(filter.TakeRelease(SDLK_LALT));  // Alt itself is the game's
  // Enter still held: its repeats stay the program's without Alt.
  EXPECT_EQ(filter.Press(SDLK_RETURN, KMOD_NONE), WindowShortcut::ToggleFullScreen);
  // Besides returning true, this call must make the filter forget Enter, or the plain press below
  // would still give ToggleFullScreen.
  EXPECT_TRUE(filter.TakeRelease(SDLK_RETURN));
  // The next Enter is the game's again, press and release.
  EXPECT_EQ(filter.Press(SDLK_RETURN, KMOD_NONE), WindowShortcut::None);
  EXPECT_FALSE(filter.TakeRelease(SDLK_RETURN));
  // A shortcut that needs no Alt follows the same rule: its release is taken too.
  EXPECT_EQ(filter.Press(SDLK_F12, KMOD_NONE), WindowShortcut::Screenshot);
  EXPECT_TRUE(filter.TakeRelease(SDLK_F12));
}

}  // namespace
}  // namespace glimdra::sdl
