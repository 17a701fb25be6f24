/*
 * Ties each key name to its virtual-key code in one fixed table and finds a name by scanning it;
 * the pointer handed out points into that table.
 */
#include "base/game_keys.h"

#include "base/key_array.h"
#include "base/text_parse.h"

namespace glimdra {

const std::array<GameKeyName, 6> GameKeyNames = {{
    {"left", vk::Left},
    {"right", vk::Right},
    {"up", vk::Up},
    {"down", vk::Down},
    {"pause", vk::KeyP},
    {"end", vk::KeyE},
}};

const GameKeyName* FindGameKey(std::string_view name) {
  for (const GameKeyName& key : GameKeyNames)
    if (SameWordIgnoringCase(name, key.Name)) return &key;
  return nullptr;
}

}  // namespace glimdra
