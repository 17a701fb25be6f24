// What the one frame loop runs in the window: the game, or the level editor
// with its test play. The window front end routes the input; the screen
// decides what a tick and a present mean.
#pragma once

#include "app/form.h"

namespace glimdra {

class LoopScreen {
 public:
  virtual ~LoopScreen() = default;
  // One firing of the 50 ms clock.
  virtual void Tick() = 0;
  // Shows what changed since the last step outside the tick.
  virtual void Present() = 0;
};

// The game: its ticks are the form's timer firings, and it shows each
// picture itself as it draws it.
class GameScreen final : public LoopScreen {
 public:
  void Tick() override { FormTimer(); }
  void Present() override {}
};

}  // namespace glimdra
