// SDL key events become the Windows virtual-key codes the game reads; this
// table is the only place that knows both.
#pragma once
#include <SDL.h>

#include <cstdint>

namespace glimdra::sdl {

// The virtual-key code of a key, or 0 for a key the game has no code for.
int32_t VirtualKeyOf(SDL_Keycode sym);

}  // namespace glimdra::sdl
