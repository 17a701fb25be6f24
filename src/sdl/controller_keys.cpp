/*
 * Turns button, stick and unplug events into key changes, returned in the order they must be
 * delivered. Button, Axis and Removed share holders_, the sources holding each key, and report a
 * key only when its set becomes empty or stops being empty. Axis also remembers the last side of
 * each stick axis and acts only when that changes.
 */
#include "sdl/controller_keys.h"

#include <cstdlib>

#include "base/key_array.h"

namespace glimdra::sdl {

namespace {

// Sources are told apart by a number: buttons by their own number, stick
// sides from here on.
constexpr int32_t StickSourceBase = 1000;

int32_t StickKey(Uint8 axis, int side) {
  if (axis == SDL_CONTROLLER_AXIS_LEFTX) return side < 0 ? vk::Left : vk::Right;
  return side < 0 ? vk::Up : vk::Down;  // SDL's y axis points down
}

// Taking a side needs 16000, keeping it only 12000: at 13000 a held right stays right and a
// centred stick stays centred, while -13000 after right gives 0.
int NextStickSide(int side, int16_t value) {
  const int magnitude = std::abs(static_cast<int>(value));
  const int pointing = value < 0 ? -1 : 1;
  if (side != 0 && side == pointing && magnitude >= StickReleaseThreshold) return side;
  return magnitude >= StickPressThreshold ? pointing : 0;
}

}  // namespace

int32_t VirtualKeyOfButton(Uint8 button) {
  switch (button) {
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return vk::Left;
    case SDL_CONTROLLER_BUTTON_DPAD_UP: return vk::Up;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return vk::Right;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return vk::Down;
    case SDL_CONTROLLER_BUTTON_A: return vk::Space;
    case SDL_CONTROLLER_BUTTON_B: return vk::Return;
    case SDL_CONTROLLER_BUTTON_START: return vk::KeyP;
    case SDL_CONTROLLER_BUTTON_BACK: return vk::KeyE;
    default: return 0;
  }
}

void ControllerKeys::Hold(int32_t key, Source source, bool held, std::vector<KeyChange>& changes) {
  std::set<Source>& sources = holders_[key];
  const bool wasDown = !sources.empty();
  if (held)
    sources.insert(source);
  else
    sources.erase(source);
  // A repeated press, or the release of a source that held nothing, leaves the set as it was and
  // reports nothing.
  if (wasDown != !sources.empty()) changes.push_back({key, !wasDown});
}

std::vector<KeyChange> ControllerKeys::Button(SDL_JoystickID controller, Uint8 button, bool pressed) {
  std::vector<KeyChange> changes;
  const int32_t key = VirtualKeyOfButton(button);
  if (key != 0) Hold(key, {controller, button}, pressed, changes);
  return changes;
}

std::vector<KeyChange> ControllerKeys::Axis(SDL_JoystickID controller, Uint8 axis, int16_t value) {
  std::vector<KeyChange> changes;
  if (axis != SDL_CONTROLLER_AXIS_LEFTX && axis != SDL_CONTROLLER_AXIS_LEFTY) return changes;
  int& side = stickSide_[{controller, axis}];
  const int next = NextStickSide(side, value);
  if (next == side) return changes;
  // Both sides of an axis are separate sources, so a flick from left to
  // right releases Left before Right goes down.
  if (side != 0)
    Hold(StickKey(axis, side), {controller, StickSourceBase + axis * 2 + (side > 0)}, false, changes);
  // LEFTX is axis 0 and gives sources 1000 and 1001, LEFTY gives 1002 and 1003; a Uint8 button
  // ends at 255, so they cannot collide.
  if (next != 0)
    Hold(StickKey(axis, next), {controller, StickSourceBase + axis * 2 + (next > 0)}, true, changes);
  side = next;
  return changes;
}

std::vector<KeyChange> ControllerKeys::Removed(SDL_JoystickID controller) {
  std::vector<KeyChange> changes;
  for (auto& [key, sources] : holders_) {
    const bool wasDown = !sources.empty();
    for (auto it = sources.begin(); it != sources.end();)
      it = it->first == controller ? sources.erase(it) : std::next(it);
    // A key that another controller still holds stays down and is not reported.
    if (wasDown && sources.empty()) changes.push_back({key, false});
  }
  // The sides must go too: if the same id came back, a remembered side would swallow its first
  // press that way.
  for (auto it = stickSide_.begin(); it != stickSide_.end();)
    it = it->first.first == controller ? stickSide_.erase(it) : std::next(it);
  return changes;
}

}  // namespace glimdra::sdl
