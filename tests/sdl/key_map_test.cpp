#include "sdl/key_map.h"

#include <gtest/gtest.h>

namespace glimdra::sdl {
namespace {

// The US scancode of a top-row digit (SDL numbers the row 1 to 9, then 0).
SDL_Scancode TopRow(int32_t digit) {
  return digit == 0 ? SDL_SCANCODE_0 : static_cast<SDL_Scancode>(SDL_SCANCODE_1 + digit - 1);
}

TEST(KeyMapTest, LettersDigitsAndFunctionKeysRunInOrder) {
  for (int32_t i = 0; i < 26; ++i)
    EXPECT_EQ(VirtualKeyOf(SDLK_a + i, static_cast<SDL_Scancode>(SDL_SCANCODE_A + i)), 65 + i)
        << "letter " << i;
  for (int32_t i = 0; i < 10; ++i) EXPECT_EQ(VirtualKeyOf(SDLK_0 + i, TopRow(i)), 48 + i) << "digit " << i;
  const SDL_Keycode keypad[] = {SDLK_KP_0, SDLK_KP_1, SDLK_KP_2, SDLK_KP_3, SDLK_KP_4,
                                SDLK_KP_5, SDLK_KP_6, SDLK_KP_7, SDLK_KP_8, SDLK_KP_9};
  for (int32_t i = 0; i < 10; ++i)
    EXPECT_EQ(VirtualKeyOf(keypad[i], static_cast<SDL_Scancode>(keypad[i] & ~SDLK_SCANCODE_MASK)), 96 + i)
        << "keypad " << i;
  for (int32_t i = 0; i < 12; ++i)
    EXPECT_EQ(VirtualKeyOf(SDLK_F1 + i, static_cast<SDL_Scancode>(SDL_SCANCODE_F1 + i)), 112 + i)
        << "F" << i + 1;
}

// What SDL reports for keys of four layouts (the key code follows the
// layout, the scancode the key's place on a US keyboard), and the code the
// game must see.
TEST(KeyMapTest, LettersAndTopRowDigitsOnFourLayouts) {
  const struct {
    const char* layout;
    SDL_Keycode sym;
    SDL_Scancode scancode;
    int32_t vk;
  } cases[] = {
      {"US", SDLK_x, SDL_SCANCODE_X, 'X'},
      {"US", SDLK_z, SDL_SCANCODE_Z, 'Z'},
      {"US", SDLK_1, SDL_SCANCODE_1, '1'},
      {"US", SDLK_0, SDL_SCANCODE_0, '0'},
      {"US", SDLK_SEMICOLON, SDL_SCANCODE_SEMICOLON, 186},
      {"US", SDLK_QUOTE, SDL_SCANCODE_APOSTROPHE, 222},
      // AZERTY: A and Q, Z and W trade places, M sits right of L, and the
      // unshifted top row types & é " ' ( - è _ ç à.
      {"AZERTY", SDLK_a, SDL_SCANCODE_Q, 'A'},
      {"AZERTY", SDLK_q, SDL_SCANCODE_A, 'Q'},
      {"AZERTY", SDLK_z, SDL_SCANCODE_W, 'Z'},
      {"AZERTY", SDLK_w, SDL_SCANCODE_Z, 'W'},
      {"AZERTY", SDLK_x, SDL_SCANCODE_X, 'X'},
      {"AZERTY", SDLK_m, SDL_SCANCODE_SEMICOLON, 'M'},
      {"AZERTY", SDLK_COMMA, SDL_SCANCODE_M, 188},
      {"AZERTY", SDLK_AMPERSAND, SDL_SCANCODE_1, '1'},
      {"AZERTY", 0xE9 /* é */, SDL_SCANCODE_2, '2'},
      {"AZERTY", SDLK_QUOTEDBL, SDL_SCANCODE_3, '3'},
      {"AZERTY", SDLK_QUOTE, SDL_SCANCODE_4, '4'},
      {"AZERTY", SDLK_LEFTPAREN, SDL_SCANCODE_5, '5'},
      {"AZERTY", SDLK_MINUS, SDL_SCANCODE_6, '6'},
      {"AZERTY", 0xE8 /* è */, SDL_SCANCODE_7, '7'},
      {"AZERTY", SDLK_UNDERSCORE, SDL_SCANCODE_8, '8'},
      {"AZERTY", 0xE7 /* ç */, SDL_SCANCODE_9, '9'},
      {"AZERTY", 0xE0 /* à */, SDL_SCANCODE_0, '0'},
      // German: Z and Y trade places; umlauts are not letters of the table.
      {"German", SDLK_z, SDL_SCANCODE_Y, 'Z'},
      {"German", SDLK_y, SDL_SCANCODE_Z, 'Y'},
      {"German", SDLK_d, SDL_SCANCODE_D, 'D'},
      {"German", SDLK_7, SDL_SCANCODE_7, '7'},
      {"German", 0xF6 /* ö */, SDL_SCANCODE_SEMICOLON, 0},
      {"German", 0xDF /* ß */, SDL_SCANCODE_MINUS, 0},
      // Russian: Cyrillic letters; the letter of the key's place.
      {"Russian", 0x447 /* ч */, SDL_SCANCODE_X, 'X'},
      {"Russian", 0x432 /* в */, SDL_SCANCODE_D, 'D'},
      {"Russian", 0x44F /* я */, SDL_SCANCODE_Z, 'Z'},
      {"Russian", 0x441 /* с */, SDL_SCANCODE_C, 'C'},
      {"Russian", 0x443 /* у */, SDL_SCANCODE_E, 'E'},
      {"Russian", 0x437 /* з */, SDL_SCANCODE_P, 'P'},
      {"Russian", 0x444 /* ф */, SDL_SCANCODE_A, 'A'},
      {"Russian", SDLK_3, SDL_SCANCODE_3, '3'},
      {"Russian", 0x436 /* ж */, SDL_SCANCODE_SEMICOLON, 0},
      {"Russian", SDLK_PERIOD, SDL_SCANCODE_SLASH, 190},
  };
  for (const auto& c : cases)
    EXPECT_EQ(VirtualKeyOf(c.sym, c.scancode), c.vk)
        << c.layout << ": key code 0x" << std::hex << c.sym << ", scancode " << std::dec << c.scancode;
}

TEST(KeyMapTest, NamedKeysKeepTheirCodesWhateverTheirPlace) {
  const struct {
    SDL_Keycode sym;
    int32_t vk;
  } cases[] = {
      {SDLK_LEFT, 37},  {SDLK_UP, 38},     {SDLK_RIGHT, 39},    {SDLK_DOWN, 40},
      {SDLK_SPACE, 32}, {SDLK_RETURN, 13}, {SDLK_KP_ENTER, 13}, {SDLK_BACKSPACE, 8},
      {SDLK_TAB, 9},    {SDLK_ESCAPE, 27}, {SDLK_LSHIFT, 16},   {SDLK_RSHIFT, 16},
      {SDLK_LCTRL, 17}, {SDLK_RCTRL, 17},  {SDLK_LALT, 18},     {SDLK_RALT, 18},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(VirtualKeyOf(c.sym, SDL_SCANCODE_UNKNOWN), c.vk) << SDL_GetKeyName(c.sym);
    // A key SDL names itself never turns into a letter, wherever it lies
    // (a layout may put Escape or Backspace on a letter's place).
    EXPECT_EQ(VirtualKeyOf(c.sym, SDL_SCANCODE_K), c.vk) << SDL_GetKeyName(c.sym) << " on K's place";
  }
}

TEST(KeyMapTest, KeysWithoutACodeAreZero) {
  EXPECT_EQ(VirtualKeyOf(SDLK_UNKNOWN, SDL_SCANCODE_UNKNOWN), 0);
  EXPECT_EQ(VirtualKeyOf(SDLK_F13, SDL_SCANCODE_F13), 0);
  EXPECT_EQ(VirtualKeyOf(SDLK_AUDIOPLAY, SDL_SCANCODE_AUDIOPLAY), 0);
  EXPECT_EQ(VirtualKeyOf(0x451 /* ё */, SDL_SCANCODE_GRAVE), 0);
}

}  // namespace
}  // namespace glimdra::sdl
