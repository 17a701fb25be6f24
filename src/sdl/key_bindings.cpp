#include "sdl/key_bindings.h"

#include <algorithm>
#include <array>

#include "base/game_keys.h"
#include "base/key_array.h"
#include "sdl/key_map.h"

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
  // Binding the same key again replaces its earlier meaning, while several keys may stand in for
  // one game key.
  keys_[sym] = game->Key;
  return true;
}

bool KeyBindings::TakesAKeyOfPlay(const std::string& gameKey, const std::string& keyName) {
  // The keys maze play itself reads, each with the game key it acts as: the
  // arrows and X D Z C steer, P pauses, E leaves for the menu. Space and
  // Return are not among them: they choose in the menu, end the pause and
  // the text screens, and take the name, and there a stand-in keeps its own
  // meaning anyway. A key given the meaning it has already ("right = D")
  // takes nothing away.
  struct KeyOfPlay {
    int32_t Key;
    int32_t ActsAs;
  };
  static constexpr std::array<KeyOfPlay, 10> KeysOfPlay = {{{vk::Left, vk::Left},
                                                            {vk::Right, vk::Right},
                                                            {vk::Up, vk::Up},
                                                            {vk::Down, vk::Down},
                                                            {vk::KeyX, vk::Left},
                                                            {vk::KeyD, vk::Right},
                                                            {vk::KeyZ, vk::Up},
                                                            {vk::KeyC, vk::Down},
                                                            {vk::KeyP, vk::KeyP},
                                                            {vk::KeyE, vk::KeyE}}};
  const GameKeyName* game = FindGameKey(gameKey);
  const SDL_Keycode sym = SDL_GetKeyFromName(keyName.c_str());
  if (!game || sym == SDLK_UNKNOWN) return false;
  const int32_t own = VirtualKeyOf(sym, SDL_GetScancodeFromKey(sym));
  return std::any_of(KeysOfPlay.begin(), KeysOfPlay.end(),
                     [&](const KeyOfPlay& key) { return key.Key == own && key.ActsAs != game->Key; });
}

int32_t KeyBindings::StandInFor(SDL_Keycode sym) const {
  const auto found = keys_.find(sym);
  return found == keys_.end() ? 0 : found->second;
}

}  // namespace glimdra::sdl
