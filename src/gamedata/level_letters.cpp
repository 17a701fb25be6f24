#include "gamedata/level_letters.h"

#include <cstddef>

namespace glimdra {

namespace {

// Every byte's kind at once: a level has two hundred letters to look up, and
// a pack up to ninety-nine levels.
template <size_t Count>
constexpr std::array<int8_t, 256> KindsOf(const std::array<LevelLetter, Count>& letters, char extra,
                                          int8_t extraKind) {
  std::array<int8_t, 256> kinds{};
  for (int8_t& kind : kinds) kind = -1;
  for (size_t i = 0; i < Count; ++i)
    kinds[static_cast<unsigned char>(letters[i].Letter)] = static_cast<int8_t>(i);
  if (extra != '\0') kinds[static_cast<unsigned char>(extra)] = extraKind;
  return kinds;
}

constexpr std::array<int8_t, 256> FloorKinds = KindsOf(FloorLetters, '\0', -1);
constexpr std::array<int8_t, 256> ItemKinds = KindsOf(ItemLetters, StartLetter, 0);

}  // namespace

int32_t FloorKindOfLetter(char letter) { return FloorKinds[static_cast<unsigned char>(letter)]; }
int32_t ItemKindOfLetter(char letter) { return ItemKinds[static_cast<unsigned char>(letter)]; }

}  // namespace glimdra
