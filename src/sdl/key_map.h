// SDL key events become the Windows virtual-key codes the game reads; this
// table is the only place that knows both.
#pragma once
#include <SDL.h>

#include <cstdint>

namespace glimdra::sdl {

// The virtual-key code of a key, or 0 for a key the game has no code for.
// Letters and the top-row digits get the same codes on every keyboard layout,
// as the game's players have always had them: a top-row key is its digit
// (also on AZERTY, which types symbols there unshifted), a letter key its
// layout's Latin letter, or, on a layout without Latin letters (Cyrillic,
// Greek, ...), the letter printed at that place on a US keyboard.
int32_t VirtualKeyOf(SDL_Keycode sym, SDL_Scancode scancode);

}  // namespace glimdra::sdl
