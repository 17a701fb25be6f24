#include "sdl/key_map.h"

namespace glimdra::sdl {

namespace {

struct KeyPair {
  SDL_Keycode sym;
  int32_t vk;
};

// Keys other than letters and digits, with their Windows codes.
constexpr KeyPair NamedKeys[] = {
    {SDLK_BACKSPACE, 8},      {SDLK_TAB, 9},           {SDLK_RETURN, 13},
    {SDLK_KP_ENTER, 13},      {SDLK_LSHIFT, 16},       {SDLK_RSHIFT, 16},
    {SDLK_LCTRL, 17},         {SDLK_RCTRL, 17},        {SDLK_LALT, 18},
    {SDLK_RALT, 18},          {SDLK_PAUSE, 19},        {SDLK_CAPSLOCK, 20},
    {SDLK_ESCAPE, 27},        {SDLK_SPACE, 32},        {SDLK_PAGEUP, 33},
    {SDLK_PAGEDOWN, 34},      {SDLK_END, 35},          {SDLK_HOME, 36},
    {SDLK_LEFT, 37},          {SDLK_UP, 38},           {SDLK_RIGHT, 39},
    {SDLK_DOWN, 40},          {SDLK_PRINTSCREEN, 44},  {SDLK_INSERT, 45},
    {SDLK_DELETE, 46},        {SDLK_LGUI, 91},         {SDLK_RGUI, 92},
    {SDLK_APPLICATION, 93},   {SDLK_KP_MULTIPLY, 106}, {SDLK_KP_PLUS, 107},
    {SDLK_KP_MINUS, 109},     {SDLK_KP_PERIOD, 110},   {SDLK_KP_DIVIDE, 111},
    {SDLK_NUMLOCKCLEAR, 144}, {SDLK_SCROLLLOCK, 145},  {SDLK_SEMICOLON, 186},
    {SDLK_EQUALS, 187},       {SDLK_COMMA, 188},       {SDLK_MINUS, 189},
    {SDLK_PERIOD, 190},       {SDLK_SLASH, 191},       {SDLK_BACKQUOTE, 192},
    {SDLK_LEFTBRACKET, 219},  {SDLK_BACKSLASH, 220},   {SDLK_RIGHTBRACKET, 221},
    {SDLK_QUOTE, 222},
};

}  // namespace

int32_t VirtualKeyOf(SDL_Keycode sym, SDL_Scancode scancode) {
  // SDL numbers the top row 1 to 9, then 0.
  if (scancode >= SDL_SCANCODE_1 && scancode <= SDL_SCANCODE_9) return 49 + (scancode - SDL_SCANCODE_1);
  if (scancode == SDL_SCANCODE_0) return 48;
  if (sym >= SDLK_a && sym <= SDLK_z) return 65 + (sym - SDLK_a);
  // A character beyond ASCII on a letter key: a layout without Latin letters
  // there. Keys SDL names itself carry the scancode mask and are not letters.
  const bool characterKey = (sym & SDLK_SCANCODE_MASK) == 0;
  if (characterKey && sym > 127 && scancode >= SDL_SCANCODE_A && scancode <= SDL_SCANCODE_Z)
    return 65 + (scancode - SDL_SCANCODE_A);
  if (sym >= SDLK_0 && sym <= SDLK_9) return 48 + (sym - SDLK_0);
  if (sym >= SDLK_KP_1 && sym <= SDLK_KP_9) return 97 + (sym - SDLK_KP_1);
  if (sym == SDLK_KP_0) return 96;
  if (sym >= SDLK_F1 && sym <= SDLK_F12) return 112 + (sym - SDLK_F1);
  for (const KeyPair& pair : NamedKeys)
    if (pair.sym == sym) return pair.vk;
  return 0;
}

}  // namespace glimdra::sdl
