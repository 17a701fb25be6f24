#include "sdl/key_bindings.h"

#include "base/key_array.h"

namespace glimdra::sdl {

namespace {

struct GameKey {
  const char* Name;
  int32_t Key;
};

constexpr GameKey GameKeys[] = {
    {"left", vk::Left}, {"right", vk::Right}, {"up", vk::Up},
    {"down", vk::Down}, {"pause", vk::KeyP},  {"end", vk::KeyE},
};

}  // namespace

bool KeyBindings::Bind(const std::string& gameKey, const std::string& keyName, std::string& why) {
  int32_t key = 0;
  for (const GameKey& game : GameKeys)
    if (gameKey == game.Name) key = game.Key;
  if (key == 0) {
    why = "there is no game key '" + gameKey + "'";
    return false;
  }
  const SDL_Keycode sym = SDL_GetKeyFromName(keyName.c_str());
  if (sym == SDLK_UNKNOWN) {
    why = "unknown key name '" + keyName + "'";
    return false;
  }
  keys_[sym] = key;
  return true;
}

int32_t KeyBindings::StandInFor(SDL_Keycode sym) const {
  const auto found = keys_.find(sym);
  return found == keys_.end() ? 0 : found->second;
}

}  // namespace glimdra::sdl
