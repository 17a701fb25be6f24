// Every module's state at one moment, to go back to later in the same
// process: fuzzing starts thousands of short runs a second from a few points
// of a game (the menu, a level in play, the name entry) instead of playing
// up to them each time. The modules are those of app/module_registry.h,
// which ResetAllModules puts back too.
#pragma once
#include <memory>

namespace glimdra {

class ModuleSnapshot {
 public:
  // The modules as they are now.
  static ModuleSnapshot Take();
  // Puts every module back as it was taken. The window host, audio device
  // and sound observer are the platform's, not the game's: they stay as
  // installed.
  void Restore() const;

  ~ModuleSnapshot();
  ModuleSnapshot(ModuleSnapshot&&) noexcept;
  ModuleSnapshot& operator=(ModuleSnapshot&&) noexcept;

 private:
  struct State;
  ModuleSnapshot();
  std::unique_ptr<State> state_;
};

}  // namespace glimdra
