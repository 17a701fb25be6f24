// The surface that maze drawing goes to.
#pragma once
#include "game/game.h"
#include "gfx/surface.h"

namespace glimdra {

// Game.DrawTarget, or an empty surface that swallows every drawing while no
// target is set (module tests drive the rules without any surface).
inline Surface& Canvas() {
  static Surface none;
  return Game.DrawTarget ? *Game.DrawTarget : none;
}

}  // namespace glimdra
