#include "key_map.h"

#include <gtest/gtest.h>

namespace glimdra::sdl {
namespace {

TEST(KeyMapTest, LettersDigitsAndFunctionKeysRunInOrder) {
  for (int32_t i = 0; i < 26; ++i) EXPECT_EQ(VirtualKeyOf(SDLK_a + i), 65 + i) << "letter " << i;
  for (int32_t i = 0; i < 10; ++i) EXPECT_EQ(VirtualKeyOf(SDLK_0 + i), 48 + i) << "digit " << i;
  const SDL_Keycode keypad[] = {SDLK_KP_0, SDLK_KP_1, SDLK_KP_2, SDLK_KP_3, SDLK_KP_4,
                                SDLK_KP_5, SDLK_KP_6, SDLK_KP_7, SDLK_KP_8, SDLK_KP_9};
  for (int32_t i = 0; i < 10; ++i) EXPECT_EQ(VirtualKeyOf(keypad[i]), 96 + i) << "keypad " << i;
  for (int32_t i = 0; i < 12; ++i) EXPECT_EQ(VirtualKeyOf(SDLK_F1 + i), 112 + i) << "F" << i + 1;
}

TEST(KeyMapTest, NamedKeys) {
  const struct {
    SDL_Keycode sym;
    int32_t vk;
  } cases[] = {
      {SDLK_LEFT, 37},  {SDLK_UP, 38},     {SDLK_RIGHT, 39},    {SDLK_DOWN, 40},
      {SDLK_SPACE, 32}, {SDLK_RETURN, 13}, {SDLK_KP_ENTER, 13}, {SDLK_BACKSPACE, 8},
      {SDLK_TAB, 9},    {SDLK_ESCAPE, 27}, {SDLK_LSHIFT, 16},   {SDLK_RSHIFT, 16},
      {SDLK_LCTRL, 17}, {SDLK_RCTRL, 17},  {SDLK_LALT, 18},     {SDLK_RALT, 18},
  };
  for (const auto& c : cases) EXPECT_EQ(VirtualKeyOf(c.sym), c.vk) << SDL_GetKeyName(c.sym);
}

TEST(KeyMapTest, KeysWithoutACodeAreZero) {
  EXPECT_EQ(VirtualKeyOf(SDLK_UNKNOWN), 0);
  EXPECT_EQ(VirtualKeyOf(SDLK_F13), 0);
  EXPECT_EQ(VirtualKeyOf(SDLK_AUDIOPLAY), 0);
}

}  // namespace
}  // namespace glimdra::sdl
