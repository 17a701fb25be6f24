#include "sdl/key_bindings.h"

#include "base/game_keys.h"

namespace glimdra::sdl {

bool KeyBindings::Bind(const std::string& gameKey, const std::string& keyName, std::string& why) {
  const GameKeyName* game = FindGameKey(gameKey);
  if (!game) {
    why = "there is no game key '" + gameKey + "'";
    return false;
  }
  const SDL_Keycode sym = SDL_GetKeyFromName(keyName.c_str());
  if (sym == SDLK_UNKNOWN) {
    why = "unknown key name '" + keyName + "'";
    return false;
  }
  keys_[sym] = game->Key;
  return true;
}

int32_t KeyBindings::StandInFor(SDL_Keycode sym) const {
  const auto found = keys_.find(sym);
  return found == keys_.end() ? 0 : found->second;
}

}  // namespace glimdra::sdl
