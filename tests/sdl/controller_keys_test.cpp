/*
 * Feeds button, stick and unplug events to ControllerKeys and compares the key changes each call
 * returns. The object remembers what every controller holds, and a key changes only when its first
 * source presses it or its last one lets go. The calls on one object therefore build on each
 * other, and their order matters.
 */
#include "sdl/controller_keys.h"

#include <gtest/gtest.h>

#include <vector>

namespace glimdra::sdl {
namespace {

using Changes = std::vector<KeyChange>;
// Keys are Windows virtual key codes: 37 to 40 are left, up, right and down.
constexpr KeyChange Down(int32_t key) { return {key, true}; }
constexpr KeyChange Up(int32_t key) { return {key, false}; }

TEST(ControllerKeysTest, ButtonsAreTheGameKeys) {
  const struct {
    Uint8 button;
    int32_t vk;
  } cases[] = {
      {SDL_CONTROLLER_BUTTON_DPAD_LEFT, 37},  {SDL_CONTROLLER_BUTTON_DPAD_UP, 38},
      {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, 39}, {SDL_CONTROLLER_BUTTON_DPAD_DOWN, 40},
      {SDL_CONTROLLER_BUTTON_A, 32},          {SDL_CONTROLLER_BUTTON_B, 13},
      {SDL_CONTROLLER_BUTTON_START, 80},      {SDL_CONTROLLER_BUTTON_BACK, 69},
      {SDL_CONTROLLER_BUTTON_X, 0},           {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(VirtualKeyOfButton(c.button), c.vk) << "button " << int{c.button};
    // A new object for each case, so no key held by an earlier one can hide a change.
    ControllerKeys keys;
    // A code of 0 marks a button without a key, which must give no change at all, not a change of
    // key 0.
    const Changes press = c.vk ? Changes{Down(c.vk)} : Changes{};
    const Changes release = c.vk ? Changes{Up(c.vk)} : Changes{};
    EXPECT_EQ(keys.Button(0, c.button, true), press) << "button " << int{c.button};
    EXPECT_EQ(keys.Button(0, c.button, false), release) << "button " << int{c.button};
  }
}

// The values place the press point above 15000 and at most 20000, and the release point from 11000
// up to below 13000. So 13000 keeps a held key down, though 15000 was too little to press it.
TEST(ControllerKeysTest, StickSidesAreArrowsWithHysteresis) {
  ControllerKeys keys;
  EXPECT_EQ(keys.Axis(0, SDL_CONTROLLER_AXIS_LEFTX, 15000), Changes{});  // not far enough
  EXPECT_EQ(keys.Axis(0, SDL_CONTROLLER_AXIS_LEFTX, 20000), Changes{Down(39)});
  EXPECT_EQ(keys.Axis(0, SDL_CONTROLLER_AXIS_LEFTX, 32767), Changes{});
  EXPECT_EQ(keys.Axis(0, SDL_CONTROLLER_AXIS_LEFTX, 13000), Changes{});  // still held
  EXPECT_EQ(keys.Axis(0, SDL_CONTROLLER_AXIS_LEFTX, 11000), Changes{Up(39)});
  // A flick across releases one side before pressing the other.
  EXPECT_EQ(keys.Axis(0, SDL_CONTROLLER_AXIS_LEFTX, -32768), Changes{Down(37)});
  EXPECT_EQ(keys.Axis(0, SDL_CONTROLLER_AXIS_LEFTX, 32767), (Changes{Up(37), Down(39)}));
  // SDL's vertical axis grows downwards, so a negative value is up.
  EXPECT_EQ(keys.Axis(0, SDL_CONTROLLER_AXIS_LEFTY, -20000), Changes{Down(38)});
  EXPECT_EQ(keys.Axis(0, SDL_CONTROLLER_AXIS_LEFTY, 20000), (Changes{Up(38), Down(40)}));
  // The right stick and the triggers are not the game's.
  EXPECT_EQ(keys.Axis(0, SDL_CONTROLLER_AXIS_RIGHTX, 32767), Changes{});
  EXPECT_EQ(keys.Axis(0, SDL_CONTROLLER_AXIS_TRIGGERLEFT, 32767), Changes{});
}

// Key 37 gathers three holders here: the first pad's cross, its stick and the second pad's cross.
// Only the first press and the last release are reported.
TEST(ControllerKeysTest, AnArrowStaysDownWhileAnySourceHoldsIt) {
  ControllerKeys keys;
  EXPECT_EQ(keys.Button(0, SDL_CONTROLLER_BUTTON_DPAD_LEFT, true), Changes{Down(37)});
  EXPECT_EQ(keys.Axis(0, SDL_CONTROLLER_AXIS_LEFTX, -30000), Changes{});
  EXPECT_EQ(keys.Button(1, SDL_CONTROLLER_BUTTON_DPAD_LEFT, true), Changes{});  // a second pad
  EXPECT_EQ(keys.Button(0, SDL_CONTROLLER_BUTTON_DPAD_LEFT, false), Changes{});
  EXPECT_EQ(keys.Axis(0, SDL_CONTROLLER_AXIS_LEFTX, 0), Changes{});
  // Unplugging the second pad lets go of what it held.
  EXPECT_EQ(keys.Removed(1), Changes{Up(37)});
  // Removing a controller that holds nothing gives an empty list, so a repeated removal does no
  // harm.
  EXPECT_EQ(keys.Removed(1), Changes{});
}

TEST(ControllerKeysTest, UnpluggingReleasesEverythingOfThatControllerOnly) {
  ControllerKeys keys;
  keys.Axis(3, SDL_CONTROLLER_AXIS_LEFTY, 30000);
  keys.Button(3, SDL_CONTROLLER_BUTTON_A, true);
  keys.Button(4, SDL_CONTROLLER_BUTTON_DPAD_UP, true);
  Changes released = keys.Removed(3);
  ASSERT_EQ(released.size(), 2u);
  // The order is by key code and not by time of pressing: 32 comes before 40, although the stick
  // moved first.
  EXPECT_EQ(released[0], Up(32));
  EXPECT_EQ(released[1], Up(40));
  // The stick of a replugged controller with the same id starts centred.
  EXPECT_EQ(keys.Axis(3, SDL_CONTROLLER_AXIS_LEFTY, 0), Changes{});
  EXPECT_EQ(keys.Button(4, SDL_CONTROLLER_BUTTON_DPAD_UP, false), Changes{Up(38)});
}

}  // namespace
}  // namespace glimdra::sdl
