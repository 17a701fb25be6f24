// Extra keys the player chose for the game's keys ([keys] in glimdra.ini).
// A stand-in sends the game key's virtual-key code, so it acts exactly as
// that key does: a stand-in for an arrow is released like an arrow, one for
// 'P' or 'E' is latched like them. Stand-ins act in maze play only; on every
// other screen and in the pause a key keeps its own meaning.
#pragma once
#include <SDL.h>

#include <cstdint>
#include <map>
#include <string>

namespace glimdra::sdl {

class KeyBindings {
 public:
  // Makes the key named `keyName` (as SDL_GetKeyFromName reads it, e.g. "A",
  // "Keypad 4") a stand-in for `gameKey` (left, right, up, down, pause, end).
  // False with `why` for an unknown game key or key name.
  bool Bind(const std::string& gameKey, const std::string& keyName, std::string& why);

  // True when the key named `keyName` already has a meaning of its own in
  // maze play (an arrow, X D Z C, P or E) other than `gameKey`:
  // as a stand-in it gives that meaning up there.
  static bool TakesAKeyOfPlay(const std::string& gameKey, const std::string& keyName);

  // The virtual-key code `sym` stands in for, or 0.
  int32_t StandInFor(SDL_Keycode sym) const;

  bool Empty() const { return keys_.empty(); }

 private:
  std::map<SDL_Keycode, int32_t> keys_;
};

}  // namespace glimdra::sdl
