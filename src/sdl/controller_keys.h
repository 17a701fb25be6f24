// Game controllers speak the keyboard's language: the direction pad and the
// left stick are the arrow keys, A is space, B is enter, Start is 'P' and
// Back is 'E'. This turns controller events into key presses and releases
// with virtual-key codes, so they reach the game through the same key table.
#pragma once
#include <SDL.h>

#include <cstdint>
#include <map>
#include <set>
#include <utility>
#include <vector>

namespace glimdra::sdl {

// The virtual-key code of a controller button, or 0 for a button the game
// has no use for.
int32_t VirtualKeyOfButton(Uint8 button);

struct KeyChange {
  int32_t Key = 0;
  bool Down = false;
  bool operator==(const KeyChange& other) const { return Key == other.Key && Down == other.Down; }
};

// A key is down while any source holds it (the pad and the stick, or two
// controllers): it goes down when the first source takes it and up when the
// last one lets go.
class ControllerKeys {
 public:
  std::vector<KeyChange> Button(SDL_JoystickID controller, Uint8 button, bool pressed);
  std::vector<KeyChange> Axis(SDL_JoystickID controller, Uint8 axis, int16_t value);
  // An unplugged controller lets go of everything it held.
  std::vector<KeyChange> Removed(SDL_JoystickID controller);

 private:
  using Source = std::pair<SDL_JoystickID, int32_t>;
  void Hold(int32_t key, Source source, bool held, std::vector<KeyChange>& changes);

  std::map<int32_t, std::set<Source>> holders_;
  std::map<std::pair<SDL_JoystickID, Uint8>, int> stickSide_;  // -1, 0 or +1 per axis
};

// Stick positions past this count as a press; back under the lower value as
// a release, so a stick resting near the edge does not chatter.
constexpr int16_t StickPressThreshold = 16000;
constexpr int16_t StickReleaseThreshold = 12000;

}  // namespace glimdra::sdl
