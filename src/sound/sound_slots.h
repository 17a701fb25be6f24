// The slots of the sound bank by what they sound for: the game plays them by
// these names and the sound generator (tools/soundgen) fills them, so that
// the two can never disagree on a number. Slot 0 and 21 to 32 are loaded
// when a bank has them but never played.
#pragma once
#include <cstdint>

namespace glimdra {

enum SoundSlotName : int32_t {
  LifeLostSound = 1,         // the hero's fall when a life is lost
  TreasureSound = 2,         // the first treasure collected
  FallSound = 3,             // the hero falls into a hole or gap
  CrumbleSound = 4,          // a crumbling tile vanishes under the hero
  AppearSound = 5,           // the hero materialises
  JumpSound = 6,             // a jump begins
  KeySound = 7,              // a key collected
  FriendSound = 8,           // a friend rescued
  VanishSound = 9,           // into a portal or out through the exit
  LiftSound = 10,            // every cell of a lift ride
  LevelSlideSound = 11,      // the level slide begins
  ClockSound = 12,           // a clock collected
  LiftLandingSound = 13,     // a lift ride ends
  SecondTreasureSound = 14,  // the second treasure collected
  HeartSound = 15,           // a heart collected
  RotorSound = 16,           // a rotor turns the ring around it; also a footstep
  SwitchSound = 17,          // a switch changes the cell ahead; also a footstep
  FootstepSound = 18,        // the commonest footstep
  TitleMusic = 19,           // loops from the start until the first key
  MenuMusic = 20,            // loops in the menu
};

// The title tune played once as the name entry opens.
constexpr int32_t WinnerJingle = TitleMusic;

// The effects are the slots from the first to the last effect, then come the
// two tunes: the generator writes them in this order.
constexpr int32_t FirstEffectSound = LifeLostSound;
constexpr int32_t LastEffectSound = FootstepSound;
static_assert(TitleMusic == LastEffectSound + 1 && MenuMusic == TitleMusic + 1,
              "the tunes follow the effects");

}  // namespace glimdra
