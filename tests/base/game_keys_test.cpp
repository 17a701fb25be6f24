#include "base/game_keys.h"

#include <gtest/gtest.h>

#include "base/key_array.h"

namespace glimdra {
namespace {

// The options file may write a game key in any case; the bindings need the
// key it stands for, and a near miss must find none.
TEST(GameKeysTest, NamesFindTheirKeysInAnyCase) {
  struct Case {
    const char* name;
    const char* found;  // the name the game knows it by; "" for none
    int32_t key;
  };
  const Case cases[] = {
      {"left", "left", vk::Left},
      {"RIGHT", "right", vk::Right},
      {"Up", "up", vk::Up},
      {"down", "down", vk::Down},
      {"pAuse", "pause", vk::KeyP},
      {"end", "end", vk::KeyE},
      {"lef", "", 0},
      {"lefts", "", 0},
      {"jump", "", 0},
      {"", "", 0},
      {" left", "", 0},
      {"p", "", 0},
  };
  for (const Case& c : cases) {
    const GameKeyName* found = FindGameKey(c.name);
    EXPECT_STREQ(found ? found->Name : "", c.found) << c.name;
    EXPECT_EQ(found ? found->Key : 0, c.key) << c.name;
  }
}

}  // namespace
}  // namespace glimdra
