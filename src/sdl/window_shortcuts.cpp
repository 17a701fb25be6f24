#include "sdl/window_shortcuts.h"

namespace glimdra::sdl {

WindowShortcut ShortcutOf(SDL_Keycode sym, Uint16 modifiers) {
  if (sym == SDLK_F12) return WindowShortcut::Screenshot;
  if ((modifiers & KMOD_ALT) == 0) return WindowShortcut::None;
  switch (sym) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return WindowShortcut::ToggleFullScreen;
    // Plus is Shift+Equals on many layouts; Alt+Equals counts as Alt+Plus.
    case SDLK_PLUS:
    case SDLK_EQUALS:
    case SDLK_KP_PLUS: return WindowShortcut::ScaleUp;
    case SDLK_MINUS:
    case SDLK_KP_MINUS: return WindowShortcut::ScaleDown;
    default: return WindowShortcut::None;
  }
}

WindowShortcut ShortcutFilter::Press(SDL_Keycode sym, Uint16 modifiers) {
  // A held shortcut key repeats its press; the repeats stay the program's
  // even if Alt has been let go meanwhile.
  if (taken_.count(sym) != 0) {
    const WindowShortcut again = ShortcutOf(sym, modifiers);
    return again == WindowShortcut::None ? ShortcutOf(sym, KMOD_ALT) : again;
  }
  const WindowShortcut shortcut = ShortcutOf(sym, modifiers);
  if (shortcut != WindowShortcut::None) taken_.insert(sym);
  return shortcut;
}

bool ShortcutFilter::TakeRelease(SDL_Keycode sym) { return taken_.erase(sym) != 0; }

}  // namespace glimdra::sdl
