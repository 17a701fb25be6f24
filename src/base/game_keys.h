// The game keys a player may give extra keys to, by the names the options
// file and the key bindings both use.
#pragma once
#include <array>
#include <cstdint>
#include <string_view>

namespace glimdra {

struct GameKeyName {
  const char* Name;
  int32_t Key;  // its virtual-key code
};

extern const std::array<GameKeyName, 6> GameKeyNames;

// The game key called `name`, in any letter case, or null.
const GameKeyName* FindGameKey(std::string_view name);

}  // namespace glimdra
