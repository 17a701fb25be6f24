// Keys that belong to the program rather than to the game: Alt+Enter (full
// screen), Alt+Plus and Alt+Minus (window scale) and F12 (screenshot). They
// are taken out of the key stream, their releases included, so the game's
// key table never sees them.
#pragma once
#include <SDL.h>

#include <set>

namespace glimdra::sdl {

enum class WindowShortcut { None, ToggleFullScreen, ScaleUp, ScaleDown, Screenshot };

// What a key press with these modifiers asks of the program.
WindowShortcut ShortcutOf(SDL_Keycode sym, Uint16 modifiers);

class ShortcutFilter {
 public:
  // The shortcut a key press is, or None when the press belongs to the game.
  WindowShortcut Press(SDL_Keycode sym, Uint16 modifiers);
  // True when the release belongs to a press the filter took, so the game
  // must not see it either (Alt may have been let go first).
  bool TakeRelease(SDL_Keycode sym);

 private:
  std::set<SDL_Keycode> taken_;
};

}  // namespace glimdra::sdl
